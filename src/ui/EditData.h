#pragma once
// A date edit with an empty state: a line edit masked "99/99/9999" (day/month/year).
// Empty while no digit is typed; its date is valid only when complete and a real date.

#include <optional>

#include <QDate>
#include <QLineEdit>

namespace edumetra::ui {

class EditData : public QLineEdit {
public:
    explicit EditData(QWidget* parent = nullptr);

    // No digit typed.
    bool vazia() const;
    // The date typed; nothing when empty, incomplete or not a real date.
    std::optional<QDate> data() const;
    // The date as shown, "dd/mm/yyyy".
    QString texto() const;

    void setData(const QDate& data);
};

}  // namespace edumetra::ui
