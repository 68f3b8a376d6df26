#include <cstdint>
#include <string>

#include "db/demo/Municipio.h"
#include "db/demo/Registers.h"
#include "platform/db/Statement.h"

namespace edumetra::demo {

namespace {

db::Value text(std::string_view value) {
    return value.empty() ? db::Value() : db::Value(std::string(value));
}

void insertReceitas(db::Transaction& t) {
    db::Statement rectab(t, "INSERT INTO RECTAB (CODRE, CODRENUMERO, NOMRE) VALUES (?, ?, ?)");
    for (const ReceitaMunicipio& r : planoMunicipio().receitas) {
        const std::string numero = r.codre + "0000";
        rectab.bind(0, codreComSeparadores(numero)).bind(1, numero).bind(2, r.nome).execute();
    }
}

void insertClassificacoes(db::Transaction& t) {
    for (const Codigo& c : subfuncoesMunicipio())
        db::execute(t, "INSERT INTO TABSUBFUNCAO (SUBFUNCAO, NOME) VALUES (?, ?)",
                    {text(c.codigo), text(c.nome)});
    for (const Codigo& c : categoriasMunicipio())
        db::execute(t, "INSERT INTO TABCATEC (CATEC, NOME) VALUES (?, ?)",
                    {text(c.codigo), text(c.nome)});
    for (const Vinculo& v : vinculosMunicipio())
        db::execute(t,
                    "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES (?, ?, ?)",
                    {text(v.vingrupo), text(v.vincodigo), text(v.nome)});
}

// The lines beyond the catalogue's own, which the standard registers already hold.
void insertFichas(db::Transaction& t) {
    db::Statement desdis(
        t,
        "INSERT INTO DESDIS (FICHA, UG, FUNCAO, SUBFUNCAO, PROGRAMA, CATEC, MODALIDADE, FONGRUPO, "
        "VINGRUPO, VINCODIGO, DOTACAO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const auto proprias = static_cast<int>(despesas().size());
    for (const Ficha& f : planoMunicipio().fichas) {
        if (f.ficha <= proprias) continue;
        desdis.bind(0, f.ficha)
            .bind(1, f.ug)
            .bind(2, f.funcao)
            .bind(3, f.subfuncao)
            .bind(4, f.programa)
            .bind(5, f.catec)
            .bind(6, f.modalidade)
            .bind(7, f.fongrupo)
            .bind(8, f.vingrupo)
            .bind(9, f.vincodigo)
            .bind(10, db::Decimal{f.anual * 108 / 100, -2})
            .execute();
    }
}

}  // namespace

void insertRegistersMunicipio(db::Transaction& transaction, int ano) {
    insertEntidades(transaction, ano, entidadesMunicipio());
    insertReceitas(transaction);
    insertClassificacoes(transaction);
    insertFichas(transaction);
}

}  // namespace edumetra::demo
