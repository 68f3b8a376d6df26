#pragma once
// A fresh fiscal-year database in a temporary folder, with small helpers to write
// ledger entries and revenue names for statement tests.

#include <filesystem>
#include <string>

#include "platform/db/Connection.h"

namespace edumetra::testes {

struct Lancamento {
    std::string balco;
    std::string codre;
    std::string debit = "0";   // decimal text, e.g. "1234.56"
    std::string credi = "0";
    db::Date datae{2024, 1, 15};
    int ie = 1;
    int ug = 1;
};

class BaseQuadros {
public:
    BaseQuadros();
    ~BaseQuadros();

    db::Connection& conexao() { return conexao_; }
    const std::filesystem::path& pasta() const { return pasta_; }
    std::filesystem::path arquivo() const { return pasta_ / "NUVA2024.FDB"; }

    void lanca(const Lancamento& l);
    void receita(const std::string& codre, const std::string& codreNumero, const std::string& nome);
    void sql(const std::string& comando);

private:
    std::filesystem::path pasta_;
    db::Connection conexao_;
};

}  // namespace edumetra::testes
