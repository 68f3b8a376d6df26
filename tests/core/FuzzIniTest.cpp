// NUVA.INI as outside text under a seeded mutation loop: whatever the bytes, reading keys,
// resolving the database places and writing the Quadro 2 setting back either work or fail
// with the configuration's own Portuguese errors; never a crash, a hang or another exception.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/Configuracao.h"
#include "core/ErroConfiguracao.h"
#include "core/IniFile.h"
#include "support/Mutacao.h"

namespace edumetra::core {
namespace {

using fixtures::casoLegivel;
using fixtures::Mutador;

TEST(FuzzNuvaIni, ArquivosMutados) {
    Mutador mutador({"[NUVA]\r\nAno=2024\r\nServidor=srv01\r\nSO_Servidor=LINUX\r\nCaminho_Base_"
                     "Dados=/dados/\r\n"
                     "Diretorio_Servidor=/srv/\r\n[EDUMETRA]\r\nQUADRO2=O\r\n",
                     "\xEF\xBB\xBF[nuva]\nano = 2023\ncaminho_base_dados=C:\\NUVA_8\\\n; "
                     "comentário\n[analytics]\nid=x\n",
                     "[NUVA]\nTERMINAL_SERVICES=S\nAno=\n"},
                    {"[",
                     "]",
                     "=",
                     "\r\n",
                     "\n",
                     ";",
                     "NUVA",
                     "Ano",
                     "Caminho_Base_Dados",
                     "Servidor",
                     ":",
                     "\\",
                     "/",
                     "\xE7\xE3",
                     "\xC3\xA7",
                     "\xEF\xBB\xBF",
                     "99999999999999999999",
                     "-1",
                     " ",
                     std::string(1, '\0')});
    for (int i = 0; i < 3000; ++i) {
        const std::string bytes = mutador.proximo();
        try {
            IniFile nuva = IniFile::fromBytes("NUVA.INI", bytes);
            (void)nuva.read("NUVA", "Ano");
            (void)nuva.read("EDUMETRA", "QUADRO2", "O");
            for (const char* codigo : {"B", "D", "BA"}) (void)Caminho(codigo, nuva);
            (void)AnoAnterior(nuva);
            nuva.write("EDUMETRA", "QUADRO2", "C");
            const std::string gravado = nuva.bytes();
            EXPECT_EQ(IniFile::fromBytes("NUVA.INI", gravado).read("EDUMETRA", "QUADRO2"), "C")
                << casoLegivel(bytes);
        } catch (const ErroConfiguracao&) {
        } catch (const std::exception& e) {
            ADD_FAILURE() << "\"" << casoLegivel(bytes) << "\": " << e.what();
        }
    }
}

}  // namespace
}  // namespace edumetra::core
