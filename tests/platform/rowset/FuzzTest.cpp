// The row set's parsers of outside text under a seeded mutation loop: a mutated filter
// expression or data packet is either accepted or refused with the parser's own error, never
// a crash, a hang or another exception. (Run under scripts/test-sanitizers.sh as well.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rowset/DataPacket.h"
#include "platform/rowset/RowSet.h"
#include "support/Mutacao.h"

namespace edumetra::rowset {
namespace {

using edumetra::fixtures::casoLegivel;
using edumetra::fixtures::Mutador;

constexpr int kCasos = 3000;

void defineCampos(RowSet& rs) {
    rs.addField("QUADRO", FieldType::Integer);
    rs.addField("SEQ", FieldType::Integer);
    rs.addField("CODRE", FieldType::Text, 13);
    rs.addField("VALOR", FieldType::Double);
    rs.addField("FAZ", FieldType::Boolean);
}

TEST(FuzzRowSet, ExpressoesDeFiltroMutadas) {
    RowSet rs("cdsFuzz");
    defineCampos(rs);
    rs.open();
    for (int i = 0; i < 20; ++i) {
        rs.append();
        rs.setValue("QUADRO", i % 3);
        rs.setValue("SEQ", i);
        rs.setValue("CODRE", "1714500" + std::to_string(i));
        rs.setValue("VALOR", i * 1.5);
        rs.post();
    }
    Mutador mutador(
        {"QUADRO = 1", "CODRE = '17145*'", "(SEQ >= 2 AND SEQ <= 10) OR NOT QUADRO = 2",
         "CODRE LIKE '1714%' AND [VALOR] > 3.5", "SEQ IN (1, 2, 3)", "CODRE IS NOT NULL",
         "FAZ = TRUE OR FAZ IS NULL"},
        {" AND ", " OR ", " NOT ",  "(",     ")",        "'",        "*",
         "[",     "]",    " LIKE ", " IN (", ",",        "<>",       ">=",
         "1e308", "-",    "''",     "%",     " IS NULL", "\xC3\xA7", std::string(1, '\0')});
    for (int i = 0; i < kCasos; ++i) {
        const std::string expressao = mutador.proximo();
        try {
            rs.setFilter(expressao);
            rs.setFiltered(true);
            for (rs.first(); !rs.eof(); rs.next()) {
            }
            rs.setFiltered(false);
        } catch (const FilterError&) {
            rs.setFiltered(false);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "\"" << casoLegivel(expressao) << "\": " << e.what();
        }
    }
}

TEST(FuzzRowSet, PacotesXmlMutados) {
    RowSet origem("cdsOrigem");
    defineCampos(origem);
    origem.addField("NOME", FieldType::Text, 60);
    origem.open();
    origem.append();
    origem.setValue("QUADRO", 1);
    origem.setValue("CODRE", "17145001");
    origem.setValue("VALOR", 1234.56);
    origem.setValue("FAZ", true);
    origem.setValue("NOME", "JOSÉ DA SILVA & FILHOS <LTDA>");
    origem.post();
    const std::string pacote = toXml(origem);
    Mutador mutador({pacote},
                    {"<ROW ", "/>", "<", ">", "\"", "&amp;", "&#0;", "&#x110000;", "<![CDATA[",
                     "fieldtype=\"bin.hex\"", "SUBTYPE=\"Text\"", "WIDTH=\"-1\"", "i4", "r8",
                     "string", "boolean", "date", "RowState=\"4\"", "<?xml version=\"1.0\"?>"});
    for (int i = 0; i < kCasos; ++i) {
        const std::string xml = mutador.proximo();
        RowSet destino("cdsDestino");
        try {
            loadFromXml(destino, xml);
            (void)toXml(destino);
        } catch (const PacketError&) {
        } catch (const std::exception& e) {
            ADD_FAILURE() << "\"" << casoLegivel(xml).substr(0, 2000) << "\": " << e.what();
        }
    }
}

}  // namespace
}  // namespace edumetra::rowset
