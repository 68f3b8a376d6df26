#include "BaseQuadros.h"

#include <random>

#include "db/Schema.h"
#include "platform/db/Statement.h"

namespace edumetra::testes {

namespace {

std::filesystem::path pastaTemporaria() {
    std::random_device rd;
    auto pasta = std::filesystem::temp_directory_path() /
                 ("edumetra-quadros-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(pasta);
    return pasta;
}

db::Decimal decimal(const std::string& texto) {
    const auto ponto = texto.find('.');
    std::string digitos = texto;
    int escala = 0;
    if (ponto != std::string::npos) {
        digitos = texto.substr(0, ponto) + texto.substr(ponto + 1);
        escala = -static_cast<int>(texto.size() - ponto - 1);
    }
    return {std::stoll(digitos), escala};
}

db::ConnectParams parametros(const std::filesystem::path& pasta) {
    db::ConnectParams p;
    p.database = (pasta / "NUVA2024.FDB").string();
    return p;
}

}  // namespace

BaseQuadros::BaseQuadros()
    : pasta_(pastaTemporaria()), conexao_(schema::createDatabase(parametros(pasta_))) {}

BaseQuadros::~BaseQuadros() {
    try {
        conexao_.close();
    } catch (...) {
    }
    std::error_code ec;
    std::filesystem::remove_all(pasta_, ec);
}

void BaseQuadros::lanca(const Lancamento& l) {
    db::Transaction tr = conexao_.begin();
    db::execute(tr,
                "INSERT INTO CONDIA_TCE (UG, DATAE, IE, BALCO, CODRE, DEBIT, CREDI) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)",
                {l.ug, l.datae, l.ie, l.balco, l.codre, decimal(l.debit), decimal(l.credi)});
    tr.commit();
}

void BaseQuadros::receita(const std::string& codre, const std::string& codreNumero,
                          const std::string& nome) {
    db::Transaction tr = conexao_.begin();
    db::execute(tr, "INSERT INTO RECTAB (CODRE, CODRENUMERO, NOMRE) VALUES (?, ?, ?)",
                {codre, codreNumero, nome});
    tr.commit();
}

void BaseQuadros::sql(const std::string& comando) {
    db::Transaction tr = conexao_.begin();
    db::execute(tr, comando);
    tr.commit();
}

}  // namespace edumetra::testes
