#include "db/demo/Registers.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "db/demo/Catalogue.h"
#include "platform/db/Statement.h"

namespace edumetra::demo {

namespace {

db::Value text(std::string_view value) {
    return value.empty() ? db::Value() : db::Value(std::string(value));
}

void insertCadcli(db::Transaction& t, int ano) {
    const Entidade& prefeitura = entidades().front();
    db::execute(t,
                "INSERT INTO CADCLI (CLNT1, ENDERE, CGC, MEXER, EST, CID, CIDADE_IBGE, CICLO_PPA, "
                "CONTROLE_RESERVA, SEMXML, PCASP, CARREGA_XML, EMPRESA, ORDCRE, TRANSP_WEB) "
                "VALUES (?, ?, ?, ?, 'SP', ?, '3549999', ?, 'N', 'N', 'S', 'N', ?, 'N', 'S')",
                {text(prefeitura.nome), "PRAÇA DA MATRIZ, 100 - CENTRO", text(prefeitura.cnpj),
                 std::to_string(ano), text(kMunicipio), ano - (ano - 2) % 4, prefeitura.empresa});
}

// A 64 x 64 bitmap: a blue disc with a golden ring on white.
db::Bytes emblema() {
    const int size = 64;
    const std::uint32_t rowBytes = size * 3;
    const std::uint32_t pixels = rowBytes * size;
    db::Bytes out;
    auto put32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&out](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    out.push_back('B');
    out.push_back('M');
    put32(54 + pixels);
    put32(0);
    put32(54);
    put32(40);
    put32(size);
    put32(size);
    put16(1);
    put16(24);
    put32(0);
    put32(pixels);
    put32(2835);
    put32(2835);
    put32(0);
    put32(0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int dx = 2 * x - size + 1, dy = 2 * y - size + 1;
            const int r2 = dx * dx + dy * dy;
            std::uint8_t b = 255, g = 255, r = 255;
            if (r2 <= 52 * 52) {
                b = 140;
                g = 60;
                r = 20;
            } else if (r2 <= 62 * 62) {
                b = 30;
                g = 175;
                r = 225;
            }
            out.push_back(b);
            out.push_back(g);
            out.push_back(r);
        }
    }
    return out;
}

void insertParametros(db::Transaction& t, int ano) {
    db::execute(t, "INSERT INTO LOGO (LOGO, MOSTRA) VALUES (?, 'S')", {emblema()});
    db::execute(t, "INSERT INTO VERSAO (NROSCRIPT) VALUES (15343)");
    db::execute(
        t, "INSERT INTO CONFIG_NUVA (MODULO, PARAMETRO, VALOR) VALUES ('CONTABIL', 'PCASP', 'S')");
    db::execute(
        t, "INSERT INTO CONFIG_NUVA (MODULO, PARAMETRO, VALOR) VALUES ('CONTABIL', 'EXERCICIO', ?)",
        {std::to_string(ano)});
}

void insertClassificacoes(db::Transaction& t) {
    db::Statement rectab(t, "INSERT INTO RECTAB (CODRE, CODRENUMERO, NOMRE) VALUES (?, ?, ?)");
    std::set<std::string_view> vistos;
    for (const Receita& r : receitas()) {
        if (!vistos.insert(r.codre).second) continue;
        const std::string numero = std::string(r.codre) + "0000";
        rectab.bind(0, codreComSeparadores(numero)).bind(1, numero).bind(2, text(r.nome)).execute();
    }
    for (const Codigo& c : fontes())
        db::execute(t, "INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES (?, ?)",
                    {text(c.codigo), text(c.nome)});
    for (const Vinculo& v : vinculos())
        db::execute(t,
                    "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES (?, ?, ?)",
                    {text(v.vingrupo), text(v.vincodigo), text(v.nome)});
    for (const Codigo& c : categorias())
        db::execute(t, "INSERT INTO TABCATEC (CATEC, NOME) VALUES (?, ?)",
                    {text(c.codigo), text(c.nome)});
    for (const Codigo& c : subfuncoes())
        db::execute(t, "INSERT INTO TABSUBFUNCAO (SUBFUNCAO, NOME) VALUES (?, ?)",
                    {text(c.codigo), text(c.nome)});
}

// One budget line per expenditure series: FICHA = position + 1.
void insertOrcamento(db::Transaction& t, int ano) {
    db::Statement desdis(
        t,
        "INSERT INTO DESDIS (FICHA, UG, FUNCAO, SUBFUNCAO, PROGRAMA, CATEC, MODALIDADE, FONGRUPO, "
        "VINGRUPO, VINCODIGO, DOTACAO) VALUES (?, ?, ?, ?, '0001', ?, ?, ?, ?, ?, ?)");
    int ficha = 0;
    for (const Despesa& d : despesas()) {
        const bool soFicha = d.funcao.empty();
        desdis.bind(0, ++ficha)
            .bind(1, d.ug)
            .bind(2, soFicha ? "12" : text(d.funcao))
            .bind(3, soFicha ? "366" : text(d.subfuncao))
            .bind(4, soFicha ? "3.3.90.36.00" : text(d.catec))
            .bind(5, d.modalidade)
            .bind(6, text(d.fongrupo))
            .bind(7, text(d.vingrupo))
            .bind(8, text(d.vincodigo))
            .bind(9, db::Decimal{static_cast<std::int64_t>(d.anual * 108), -2})
            .execute();
    }
    db::execute(t,
                "INSERT INTO DESPES (PKEMP, UG, NUMERO, DATA, CATEC_ANT, CFPRO_ANT, VALOR) "
                "VALUES (?, 1, 1, ?, '3.3.90.39.00', '12.367.0003', 70000)",
                {kEmpenhoAnterior, db::Date{ano - 1, 11, 20}});
}

void insertContas(db::Transaction& t) {
    db::Statement descon(
        t,
        "INSERT INTO DESCON (CONTA, UG, BANCO, AGENCIA, CONTA_XML, DV_CONTA_XML, RECUR, BALCO, "
        "FONGRUPO, VINGRUPO, VINCODIGO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const ContaBancaria& c : contasBancarias()) {
        const std::vector<db::Value> values{
            text(c.conta),    c.ug,          text(c.banco), text(c.agencia),  text(c.contaXml),
            text(c.dv),       text(c.recur), text(c.balco), text(c.fongrupo), text(c.vingrupo),
            text(c.vincodigo)};
        for (std::size_t i = 0; i < values.size(); ++i) descon.bind(i, values[i]);
        descon.execute();
    }
}

}  // namespace

std::string codreComSeparadores(const std::string& digits) {
    std::string out = digits.substr(0, 4);
    for (std::size_t i = 4; i < digits.size(); i += 2) out += "." + digits.substr(i, 2);
    return out;
}

void insertEntidades(db::Transaction& t, int ano, std::span<const Entidade> lista) {
    db::Statement insert(
        t,
        "INSERT INTO TABEMPRESA (EMPRESA, NOME, ADM, TIPO, INCORPORADO, CNPJ, ENDERECO, BAIRRO, "
        "CIDADE, UF, CEP, TRAVADIARIO, NOME_AUTORID, CARGO_AUTORID, CPF_AUTORID, NOME_CONT, "
        "CARGO_CONTADOR, CPF_CONT, NOME_TESOU, CARGO_TESOU, CPF_TESOU, NOME_ORDENA, CARGO_ORDENA, "
        "CPF_ORDENA, NOME_FINAN, CARGO_FINAN, CPF_FINAN) VALUES (?, ?, ?, ?, ?, ?, "
        "'PRAÇA DA MATRIZ, 100', 'CENTRO', ?, 'SP', '13999-000', ?, ?, ?, ?, ?, 'CONTADOR', ?, ?, "
        "'TESOUREIRO', ?, ?, 'ORDENADOR DA DESPESA', ?, 'ROBERTO CARLOS NUNES', "
        "'SECRETÁRIO MUNICIPAL DE FINANÇAS', '223.344.556-28')");
    for (const Entidade& e : lista) {
        const std::vector<db::Value> values{
            e.empresa,
            text(e.nome),
            text(e.adm),
            e.tipo,
            e.incorporada ? "S" : "N",
            text(e.cnpj),
            text(kMunicipio),
            e.empresa == 1 ? db::Value(db::Date{ano, 3, 31}) : db::Value(),
            text(e.autoridade),
            text(e.cargoAutoridade),
            text(e.cpfAutoridade),
            text(e.contador),
            text(e.cpfContador),
            text(e.tesoureiro),
            text(e.cpfTesoureiro),
            text(e.autoridade),
            text(e.cpfAutoridade)};
        for (std::size_t i = 0; i < values.size(); ++i) insert.bind(i, values[i]);
        insert.execute();
    }
}

void insertRegisters(db::Transaction& transaction, int ano) {
    insertCadcli(transaction, ano);
    insertEntidades(transaction, ano, entidades());
    insertParametros(transaction, ano);
    insertClassificacoes(transaction);
    insertOrcamento(transaction, ano);
    insertContas(transaction);
}

}  // namespace edumetra::demo
