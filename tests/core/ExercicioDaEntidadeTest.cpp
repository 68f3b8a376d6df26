// The entity's fiscal year on a real register: MEXER as written, the configuration's year when
// the register leaves it out, a refusal when MEXER is not a year; the same through the main
// data module on the partition in use.

#include "core/ExercicioDaEntidade.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "core/BaseDados.h"
#include "core/ErroUsuario.h"
#include "support/Fixtures.h"
#include "support/Instalacao.h"

namespace edumetra::core {
namespace {

using test::Instalacao;

// NUVA.INI names 2024 (the database's year); the register says otherwise or nothing.
TEST(ExercicioDaEntidade, OCadastroPrevaleceESoNaFaltaValeOAnoDaConfiguracao) {
    struct Caso {
        const char* nome;
        std::optional<db::Value> mexer;  // nothing: no CADCLI row
        int esperado;
    };
    const Caso casos[] = {{"informado", db::Value("2023"), 2023},
                          {"nulo", db::Value(), 2024},
                          {"em branco", db::Value("    "), 2024},
                          {"vazio", db::Value(""), 2024},
                          {"sem linha", std::nullopt, 2024}};
    for (const Caso& c : casos) {
        Instalacao inst;
        if (c.mexer)
            inst.executa("INSERT INTO CADCLI (CLNT1, MEXER) VALUES ('ENTIDADE', ?)", {*c.mexer});
        EXPECT_EQ(ExercicioDaEntidade(inst.banco.connection(), inst.ambiente), c.esperado)
            << c.nome;
        Tdm modulo(inst.ambiente);
        EXPECT_EQ(modulo.ExercicioDaEntidade(), c.esperado) << c.nome;
    }
}

// A MEXER that is there but is not a year is named, never replaced by the configuration's.
TEST(ExercicioDaEntidade, MexerQueNaoEAnoERecusadoComOValorLido) {
    for (const char* mexer : {"XX", "24", "20a4", "0024", "3024"}) {
        Instalacao inst;
        inst.executa("INSERT INTO CADCLI (CLNT1, MEXER) VALUES ('ENTIDADE', ?)",
                     {db::Value(mexer)});
        Tdm modulo(inst.ambiente);
        try {
            modulo.ExercicioDaEntidade();
            ADD_FAILURE() << "aceitou " << mexer;
        } catch (const ErroUsuario& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Exercício inválido em CADCLI.MEXER: \"") + mexer +
                          "\" (informe o ano com quatro dígitos, de 1990 a 2100).");
        }
    }
}

// Without MEXER the configuration's year is read with the same check, naming NUVA.INI.
TEST(ExercicioDaEntidade, AnoDaConfiguracaoInvalidoDizOnde) {
    Instalacao inst;
    inst.executa("INSERT INTO CADCLI (CLNT1, MEXER) VALUES ('ENTIDADE', NULL)");
    std::ofstream(inst.banco.folder() / "NUVA.INI", std::ios::binary | std::ios::trunc)
        << "[NUVA]\r\nAno=24\r\n";
    try {
        ExercicioDaEntidade(inst.banco.connection(), inst.ambiente);
        ADD_FAILURE() << "aceitou Ano=24";
    } catch (const ErroUsuario& e) {
        EXPECT_NE(std::string(e.what()).find("Exercício inválido em NUVA.INI ([NUVA] Ano): \"24\""),
                  std::string::npos)
            << e.what();
    }
}

// A partitioned register: the year of the partition the session works in.
TEST(ExercicioDaEntidade, ParticaoEmUsoDaSessao) {
    Instalacao inst;
    {
        auto tr = inst.banco.connection().begin();
        fixtures::setVersao(tr, 20000);
        fixtures::insertCadcli(tr,
                               {.clnt1 = "PARTICAO UM", .mexer = "2023", .empresa = 1, .db = 1});
        fixtures::insertCadcli(tr,
                               {.clnt1 = "PARTICAO TRES", .mexer = "2025", .empresa = 3, .db = 3});
        tr.commit();
    }
    Tdm modulo(inst.ambiente);
    modulo.assumeSessao({.usuario = "ANA", .particao = "3"});
    EXPECT_EQ(modulo.ExercicioDaEntidade(), 2025);
    modulo.assumeSessao({.usuario = "ANA", .particao = "1"});
    EXPECT_EQ(modulo.ExercicioDaEntidade(), 2023);
}

}  // namespace
}  // namespace edumetra::core
