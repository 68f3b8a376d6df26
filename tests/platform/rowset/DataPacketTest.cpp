// The XML data packet: its exact layout, round trips of every field type, and packets
// that must be refused without touching the target row set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rowset/DataPacket.h"
#include "platform/rowset/RowSet.h"

namespace edumetra::rowset {

namespace {

// The signature definitions, one row per entity.
void defineSignatures(RowSet& rs) {
    rs.addField("COD_EMPRESA", FieldType::Text, 6);
    for (const char* side : {"ESQUERDA", "CENTRO"}) {
        rs.addField(std::string("FAZ_") + side, FieldType::Boolean);
        rs.addField(std::string("NOME_") + side, FieldType::Text, 200);
        rs.addField(std::string("CARGO_") + side, FieldType::Text, 200);
        rs.addField(std::string("CPF_") + side, FieldType::Text, 20);
    }
    rs.addField("NOME_DIREITA", FieldType::Text, 200);
    rs.addField("CARGO_DIREITA", FieldType::Text, 200);
    rs.addField("CPF_DIREITA", FieldType::Text, 20);
    rs.addField("TIPO_ESQUERDA", FieldType::Integer);
    rs.addField("TIPO_CENTRO", FieldType::Integer);
    rs.addField("TIPO_DIREITA", FieldType::Integer);
    rs.addField("FAZ_DIREITA", FieldType::Boolean);
    rs.createDataSet();
}

TEST(DataPacketTest, SignatureSetHasTheExactPacketLayout) {
    RowSet rs;
    defineSignatures(rs);
    rs.append();
    rs.setValue("COD_EMPRESA", "12");
    rs.setValue("FAZ_ESQUERDA", true);
    rs.setValue("NOME_ESQUERDA", "JOSÉ D'ÁVILA & FILHOS");
    rs.setValue("CARGO_ESQUERDA", "PREFEITO \"INTERINO\"");
    rs.setValue("CPF_ESQUERDA", "");
    rs.setValue("FAZ_CENTRO", false);
    rs.setValue("TIPO_ESQUERDA", 1);
    rs.setValue("TIPO_CENTRO", -1);
    rs.setValue("TIPO_DIREITA", 0);
    rs.setValue("FAZ_DIREITA", true);
    rs.post();

    const std::string expected =
        "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"COD_EMPRESA\" fieldtype=\"string\" WIDTH=\"6\"/>"
        "<FIELD attrname=\"FAZ_ESQUERDA\" fieldtype=\"boolean\"/>"
        "<FIELD attrname=\"NOME_ESQUERDA\" fieldtype=\"string\" WIDTH=\"200\"/>"
        "<FIELD attrname=\"CARGO_ESQUERDA\" fieldtype=\"string\" WIDTH=\"200\"/>"
        "<FIELD attrname=\"CPF_ESQUERDA\" fieldtype=\"string\" WIDTH=\"20\"/>"
        "<FIELD attrname=\"FAZ_CENTRO\" fieldtype=\"boolean\"/>"
        "<FIELD attrname=\"NOME_CENTRO\" fieldtype=\"string\" WIDTH=\"200\"/>"
        "<FIELD attrname=\"CARGO_CENTRO\" fieldtype=\"string\" WIDTH=\"200\"/>"
        "<FIELD attrname=\"CPF_CENTRO\" fieldtype=\"string\" WIDTH=\"20\"/>"
        "<FIELD attrname=\"NOME_DIREITA\" fieldtype=\"string\" WIDTH=\"200\"/>"
        "<FIELD attrname=\"CARGO_DIREITA\" fieldtype=\"string\" WIDTH=\"200\"/>"
        "<FIELD attrname=\"CPF_DIREITA\" fieldtype=\"string\" WIDTH=\"20\"/>"
        "<FIELD attrname=\"TIPO_ESQUERDA\" fieldtype=\"i4\"/>"
        "<FIELD attrname=\"TIPO_CENTRO\" fieldtype=\"i4\"/>"
        "<FIELD attrname=\"TIPO_DIREITA\" fieldtype=\"i4\"/>"
        "<FIELD attrname=\"FAZ_DIREITA\" fieldtype=\"boolean\"/>"
        "</FIELDS><PARAMS/></METADATA><ROWDATA>"
        "<ROW COD_EMPRESA=\"12\" FAZ_ESQUERDA=\"TRUE\" NOME_ESQUERDA=\"JOSÉ D'ÁVILA &amp; FILHOS\""
        " CARGO_ESQUERDA=\"PREFEITO &quot;INTERINO&quot;\" CPF_ESQUERDA=\"\" FAZ_CENTRO=\"FALSE\""
        " TIPO_ESQUERDA=\"1\" TIPO_CENTRO=\"-1\" TIPO_DIREITA=\"0\" FAZ_DIREITA=\"TRUE\"/>"
        "</ROWDATA></DATAPACKET>";
    EXPECT_EQ(toXml(rs), expected);

    RowSet back;
    loadFromXml(back, expected);
    EXPECT_EQ(back.fieldDefs().size(), 16u);
    EXPECT_EQ(back.allRows(), rs.allRows());
    EXPECT_EQ(back.fieldDefs()[2].size, 200);
}

TEST(DataPacketTest, EveryFieldTypeRoundTrips) {
    RowSet rs;
    rs.addField("INTEIRO", FieldType::Integer);
    rs.addField(FieldDef{"TEXTO", FieldType::Text, 60, true});
    rs.addField("MEMO", FieldType::Text);  // no size: unlimited
    rs.addField("VALOR", FieldType::Double);
    rs.addField("ATIVO", FieldType::Boolean);
    rs.addField("FOTO", FieldType::Blob);
    rs.addField("DATA", FieldType::Date);
    rs.createDataSet();

    Bytes everyByte;
    for (int b = 0; b < 256; ++b) everyByte.push_back(static_cast<std::uint8_t>(b));
    const std::vector<std::vector<Cell>> rows = {
        {Cell(std::int32_t{-2147483647 - 1}), Cell("SECRETÁRIO DE FINANÇAS € “aspas”"),
         Cell("linha 1\nlinha 2\r\n\tfim  "), Cell(0.1), Cell(true), Cell(everyByte),
         Cell(Date{2024, 2, 29})},
        {Cell(std::int32_t{2147483647}), Cell("<tag a=\"1\"> & 'x' &amp;"), Cell(""),
         Cell(-1234567.89), Cell(false), Cell(Bytes{}), Cell(Date{1, 1, 1})},
        {Cell(), Cell(""), Cell(), Cell(1e-300), Cell(), Cell(Bytes{0, 1, 2}), Cell()},
    };
    for (const auto& row : rows) {
        rs.append();
        for (std::size_t i = 0; i < row.size(); ++i) rs.setValue(i, row[i]);
        rs.post();
    }

    RowSet back;
    loadFromXml(back, toXml(rs));
    ASSERT_EQ(back.fieldDefs().size(), rs.fieldDefs().size());
    for (std::size_t i = 0; i < rs.fieldDefs().size(); ++i) {
        EXPECT_EQ(back.fieldDefs()[i].name, rs.fieldDefs()[i].name);
        EXPECT_EQ(back.fieldDefs()[i].type, rs.fieldDefs()[i].type);
        EXPECT_EQ(back.fieldDefs()[i].size, rs.fieldDefs()[i].size);
        EXPECT_EQ(back.fieldDefs()[i].required, rs.fieldDefs()[i].required);
    }
    EXPECT_EQ(back.allRows(), rows);  // null and empty text stay apart
    EXPECT_TRUE(back.active());
    EXPECT_EQ(back.changeCount(), 0u);
}

TEST(DataPacketTest, AllRowsAreWrittenWhateverTheFilterAndRowBeingEditedIsRefused) {
    RowSet rs;
    rs.addField("SEQ", FieldType::Integer);
    rs.createDataSet();
    for (int i : {3, 1, 2}) {
        rs.append();
        rs.setValue("SEQ", i);
        rs.post();
    }
    rs.setIndexFieldNames("SEQ");
    rs.setFilter("SEQ = 2");
    rs.setFiltered(true);
    RowSet back;
    loadFromXml(back, toXml(rs));
    EXPECT_EQ(back.allRows(), rs.allRows());

    rs.append();
    EXPECT_THROW(toXml(rs), std::logic_error);

    RowSet badName;
    badName.addField("NOME CLIENTE", FieldType::Text, 10);
    badName.createDataSet();
    EXPECT_THROW(toXml(badName), PacketError);
}

TEST(DataPacketTest, PacketInWindows1252IsRead) {
    const std::string packet =
        "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"NOME\" fieldtype=\"string\" WIDTH=\"20\"/></FIELDS><PARAMS/></METADATA>"
        "<ROWDATA><ROW NOME=\"JOS\xC9 \x80 \x93x\x94\"/></ROWDATA></DATAPACKET>";
    RowSet rs;
    loadFromXml(rs, packet);
    rs.first();
    EXPECT_EQ(rs.value("NOME").asString(), "JOSÉ € “x”");
}

struct CorruptPacket {
    const char* label;
    std::string xml;
    const char* messagePart;
};

std::string packetWith(const std::string& fields, const std::string& rows) {
    return "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET "
           "Version=\"2.0\"><METADATA><FIELDS>" +
           fields + "</FIELDS><PARAMS/></METADATA><ROWDATA>" + rows + "</ROWDATA></DATAPACKET>";
}

const std::string kFields =
    "<FIELD attrname=\"N\" fieldtype=\"i4\"/><FIELD attrname=\"T\" fieldtype=\"string\" "
    "WIDTH=\"3\"/>"
    "<FIELD attrname=\"B\" fieldtype=\"boolean\"/><FIELD attrname=\"D\" fieldtype=\"date\"/>"
    "<FIELD attrname=\"X\" fieldtype=\"bin.hex\" SUBTYPE=\"Binary\"/><FIELD attrname=\"R\" "
    "fieldtype=\"r8\"/>";

TEST(DataPacketTest, CorruptPacketsThrowAndLeaveTheTargetUntouched) {
    const std::vector<CorruptPacket> cases = {
        {"empty", "", "não é um documento XML"},
        {"plain text", "ASSINATURAS", "não é um documento XML"},
        {"truncated", "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>", "não é um documento XML"},
        {"other root", "<?xml version=\"1.0\"?><ROOT/>", "'ROOT' e deveria ser DATAPACKET"},
        {"other version", "<DATAPACKET Version=\"3.0\"/>", "versão '3.0'"},
        {"no metadata", "<DATAPACKET Version=\"2.0\"><ROWDATA/></DATAPACKET>",
         "falta o elemento METADATA"},
        {"no rowdata",
         "<DATAPACKET><METADATA><FIELDS>" + kFields + "</FIELDS></METADATA></DATAPACKET>",
         "falta o elemento ROWDATA"},
        {"no fields", packetWith("", ""), "não define nenhum campo"},
        {"unknown type", packetWith("<FIELD attrname=\"N\" fieldtype=\"xyz\"/>", ""),
         "tipo de campo desconhecido 'xyz'"},
        {"field without name", packetWith("<FIELD fieldtype=\"i4\"/>", ""), "n.º 1 não tem nome"},
        {"bad width", packetWith("<FIELD attrname=\"T\" fieldtype=\"string\" WIDTH=\"abc\"/>", ""),
         "tamanho 'abc'"},
        {"duplicate field",
         packetWith(
             "<FIELD attrname=\"N\" fieldtype=\"i4\"/><FIELD attrname=\"n\" fieldtype=\"i4\"/>",
             ""),
         "aparece duas vezes"},
        {"integer with letters", packetWith(kFields, "<ROW N=\"12a\"/>"),
         "valor '12a' inválido para o campo 'N' na linha 1"},
        {"integer too large", packetWith(kFields, "<ROW N=\"1\"/><ROW N=\"99999999999\"/>"),
         "na linha 2"},
        {"boolean", packetWith(kFields, "<ROW B=\"SIM\"/>"),
         "valor 'SIM' inválido para o campo 'B'"},
        {"date", packetWith(kFields, "<ROW D=\"20230229\"/>"), "campo 'D'"},
        {"date form", packetWith(kFields, "<ROW D=\"01/02/2024\"/>"), "campo 'D'"},
        {"double with comma", packetWith(kFields, "<ROW R=\"1,5\"/>"), "campo 'R'"},
        {"base64", packetWith(kFields, "<ROW X=\"@@@@\"/>"), "campo 'X'"},
        {"text too long", packetWith(kFields, "<ROW T=\"ABCD\"/>"), "campo 'T'"},
        {"unknown attribute", packetWith(kFields, "<ROW Z=\"1\"/>"), "atributo 'Z' da linha 1"},
        {"pending change", packetWith(kFields, "<ROW RowState=\"4\" N=\"1\"/>"),
         "alterações pendentes"},
        {"other element", packetWith(kFields, "<LINHA N=\"1\"/>"), "elemento inesperado 'LINHA'"},
    };
    for (const CorruptPacket& c : cases) {
        SCOPED_TRACE(c.label);
        RowSet target;
        target.addField("KEEP", FieldType::Text, 10);
        target.createDataSet();
        target.append();
        target.setValue("KEEP", "mantido");
        target.post();
        try {
            loadFromXml(target, c.xml);
            ADD_FAILURE() << "no PacketError";
        } catch (const PacketError& e) {
            EXPECT_NE(std::string(e.what()).find("Pacote XML inválido"), std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << e.what();
        }
        ASSERT_EQ(target.fieldDefs().size(), 1u);
        EXPECT_EQ(target.fieldDefs()[0].name, "KEEP");
        EXPECT_TRUE(target.active());
        EXPECT_EQ(target.allRows(), (std::vector<std::vector<Cell>>{{Cell("mantido")}}));
    }
}

}  // namespace

}  // namespace edumetra::rowset
