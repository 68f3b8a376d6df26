#pragma once
// Acts once on the modal window a test is about to open: the timer fires inside that window's
// event loop. The timer belongs to the test's scope, so when no window opens it dies with the
// test, where a QTimer::singleShot would stay pending and run later with the test's locals gone.

#include <functional>
#include <utility>

#include <QApplication>
#include <QTimer>

namespace edumetra::ui::test {

class AoAbrirModal {
public:
    // `acao` runs with the modal window then active (QApplication::activeModalWidget()).
    explicit AoAbrirModal(std::function<void()> acao) : acao_(std::move(acao)) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] { acao_(); });
        timer_.start(0);
    }
    AoAbrirModal(const AoAbrirModal&) = delete;
    AoAbrirModal& operator=(const AoAbrirModal&) = delete;

private:
    std::function<void()> acao_;
    QTimer timer_;
};

}  // namespace edumetra::ui::test
