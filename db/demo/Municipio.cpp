#include "db/demo/Municipio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "db/demo/Ledger.h"

namespace edumetra::demo {

namespace {

constexpr std::array kEntidades{
    Entidade{5, "FUNDO MUNICIPAL DE SAÚDE DE SÃO JOSÉ DAS PALMEIRAS", "D", 3, false,
             "46.123.456/0005-73", "ANTÔNIO CARLOS MENDONÇA", "PREFEITO MUNICIPAL",
             "123.456.781-43", "JOSÉ AUGUSTO FERRAZ", "456.789.014-00", "RENATA APARECIDA TOLEDO",
             "334.455.667-90"},
    Entidade{6, "INSTITUTO DE PREVIDÊNCIA DOS SERVIDORES MUNICIPAIS", "I", 4, false,
             "46.123.456/0006-54", "MARIA LÚCIA PEREIRA", "SUPERINTENDENTE", "445.566.778-01",
             "PAULO ROBERTO DIAS", "556.677.889-12", "EDSON LUÍS MARTINS", "667.788.990-23"},
};

constexpr std::array kSubfuncoes{
    Codigo{"032", "CONTROLE EXTERNO"},
    Codigo{"123", "ADMINISTRAÇÃO FINANCEIRA"},
    Codigo{"124", "CONTROLE INTERNO"},
    Codigo{"126", "TECNOLOGIA DA INFORMAÇÃO"},
    Codigo{"131", "COMUNICAÇÃO SOCIAL"},
    Codigo{"181", "POLICIAMENTO"},
    Codigo{"241", "ASSISTÊNCIA AO IDOSO"},
    Codigo{"243", "ASSISTÊNCIA À CRIANÇA E AO ADOLESCENTE"},
    Codigo{"244", "ASSISTÊNCIA COMUNITÁRIA"},
    Codigo{"272", "PREVIDÊNCIA DO REGIME ESTATUTÁRIO"},
    Codigo{"301", "ATENÇÃO BÁSICA"},
    Codigo{"302", "ASSISTÊNCIA HOSPITALAR E AMBULATORIAL"},
    Codigo{"303", "SUPORTE PROFILÁTICO E TERAPÊUTICO"},
    Codigo{"304", "VIGILÂNCIA SANITÁRIA"},
    Codigo{"305", "VIGILÂNCIA EPIDEMIOLÓGICA"},
    Codigo{"392", "DIFUSÃO CULTURAL"},
    Codigo{"451", "INFRAESTRUTURA URBANA"},
    Codigo{"452", "SERVIÇOS URBANOS"},
    Codigo{"511", "SANEAMENTO BÁSICO RURAL"},
    Codigo{"512", "SANEAMENTO BÁSICO URBANO"},
    Codigo{"541", "PRESERVAÇÃO E CONSERVAÇÃO AMBIENTAL"},
    Codigo{"606", "EXTENSÃO RURAL"},
    Codigo{"782", "TRANSPORTE RODOVIÁRIO"},
    Codigo{"812", "DESPORTO COMUNITÁRIO"},
    Codigo{"843", "SERVIÇO DA DÍVIDA INTERNA"},
    Codigo{"846", "OUTROS ENCARGOS ESPECIAIS"},
};

constexpr std::array kCategorias{
    Codigo{"3.2.90.21.00", "JUROS SOBRE A DÍVIDA POR CONTRATO"},
    Codigo{"3.3.50.43.00", "SUBVENÇÕES SOCIAIS"},
    Codigo{"3.3.90.32.00", "MATERIAL, BEM OU SERVIÇO PARA DISTRIBUIÇÃO GRATUITA"},
    Codigo{"3.3.90.40.00", "SERVIÇOS DE TECNOLOGIA DA INFORMAÇÃO E COMUNICAÇÃO - PJ"},
    Codigo{"3.3.90.47.00", "OBRIGAÇÕES TRIBUTÁRIAS E CONTRIBUTIVAS"},
    Codigo{"3.3.90.93.00", "INDENIZAÇÕES E RESTITUIÇÕES"},
    Codigo{"4.6.90.71.00", "PRINCIPAL DA DÍVIDA CONTRATUAL RESGATADO"},
};

constexpr std::array kVinculos{
    Vinculo{"300", "000", "SAÚDE - TRANSFERÊNCIAS"},
    Vinculo{"310", "000", "SAÚDE - RECURSOS PRÓPRIOS"},
    Vinculo{"500", "000", "ASSISTÊNCIA SOCIAL"},
    Vinculo{"600", "000", "REGIME PRÓPRIO DE PREVIDÊNCIA SOCIAL"},
};

struct Peso {
    const char* catec;
    int peso;
};

// Categories of expenditure of a kind of budget, with their shares of its amount.
const std::vector<Peso>& categoriasDoTipo(int tipo) {
    static const std::array<std::vector<Peso>, 6> tipos{{
        {{"3.1.90.11.00", 40},
         {"3.1.90.13.00", 9},
         {"3.3.90.30.00", 12},
         {"3.3.90.36.00", 3},
         {"3.3.90.39.00", 22},
         {"3.3.90.40.00", 4},
         {"4.4.90.52.00", 5},
         {"3.3.90.93.00", 1}},
        {{"3.3.90.30.00", 15}, {"3.3.90.39.00", 35}, {"4.4.90.51.00", 40}, {"4.4.90.52.00", 10}},
        {{"3.1.90.11.00", 38},
         {"3.1.90.13.00", 8},
         {"3.3.90.30.00", 14},
         {"3.3.90.32.00", 6},
         {"3.3.90.39.00", 20},
         {"3.3.50.43.00", 6},
         {"3.3.71.70.00", 5},
         {"4.4.90.52.00", 3}},
        {{"3.2.90.21.00", 30}, {"4.6.90.71.00", 50}, {"3.3.90.47.00", 20}},
        {{"3.1.90.01.00", 70}, {"3.1.90.03.00", 25}, {"3.3.90.39.00", 5}},
        {{"3.1.90.11.00", 35},
         {"3.1.90.13.00", 8},
         {"3.3.90.30.00", 10},
         {"3.3.90.32.00", 12},
         {"3.3.90.39.00", 20},
         {"3.3.50.43.00", 15}},
    }};
    return tipos[static_cast<std::size_t>(tipo)];
}

// The budget of one function outside education: its sub-functions, resource and kind.
struct Orcamento {
    int ug;
    const char* funcao;
    const char* subfuncoes;  // separated by blanks
    const char* fongrupo;
    const char* vingrupo;
    double anual;  // reais committed in the year
    int tipo;      // index into categoriasDoTipo
};

constexpr std::array kOrcamentos{
    Orcamento{1, "04", "122 123 124 126 131", "01", "110", 32'000'000, 0},
    Orcamento{1, "08", "241 243 244", "05", "500", 6'000'000, 5},
    Orcamento{1, "15", "451 452", "01", "110", 18'000'000, 1},
    Orcamento{1, "26", "782", "01", "110", 4'000'000, 1},
    Orcamento{1, "27", "812", "01", "110", 1'500'000, 0},
    Orcamento{1, "13", "392", "01", "110", 1'200'000, 0},
    Orcamento{1, "20", "606", "01", "110", 900'000, 0},
    Orcamento{1, "18", "541", "01", "110", 1'100'000, 0},
    Orcamento{1, "06", "181", "01", "110", 2'400'000, 0},
    Orcamento{1, "28", "843 846", "01", "110", 5'000'000, 3},
    Orcamento{2, "01", "031 032", "01", "110", 2'200'000, 0},
    Orcamento{4, "17", "512", "04", "110", 5'000'000, 0},
    Orcamento{4, "17", "511", "04", "110", 3'000'000, 1},
    Orcamento{5, "10", "301 302 303 304 305", "01", "310", 24'000'000, 2},
    Orcamento{5, "10", "301 302", "05", "300", 12'000'000, 2},
    Orcamento{6, "09", "272", "04", "600", 11'000'000, 4},
    Orcamento{6, "09", "122", "04", "600", 800'000, 0},
};

struct FamiliaReceita {
    const char* prefixo;  // six digits; the codes append 01, 02 ...
    const char* nome;
    int ug;
    const char* fongrupo;
    const char* vingrupo;
    double anual;  // reais collected in the year, all codes together
    int codigos;
};

constexpr std::array kFamilias{
    FamiliaReceita{"112101", "TAXA DE FISCALIZAÇÃO E FUNCIONAMENTO", 1, "01", "110", 2'100'000, 24},
    FamiliaReceita{"112201", "TAXA DE SERVIÇOS PÚBLICOS", 1, "01", "110", 1'400'000, 18},
    FamiliaReceita{"124101", "CONTRIBUIÇÃO PARA O CUSTEIO DA ILUMINAÇÃO PÚBLICA", 1, "01", "110",
                   3'800'000, 6},
    FamiliaReceita{"121501", "CONTRIBUIÇÃO DO SERVIDOR AO RPPS", 6, "04", "600", 9'500'000, 12},
    FamiliaReceita{"121502", "CONTRIBUIÇÃO PATRONAL AO RPPS", 6, "04", "600", 11'000'000, 12},
    FamiliaReceita{"131001", "ALUGUÉIS E ARRENDAMENTOS", 1, "01", "110", 400'000, 10},
    FamiliaReceita{"132101", "REMUNERAÇÃO DE DEPÓSITOS - PREVIDÊNCIA", 6, "04", "600", 1'800'000,
                   8},
    FamiliaReceita{"161003", "SERVIÇOS ADMINISTRATIVOS E COMERCIAIS", 1, "01", "110", 900'000, 20},
    FamiliaReceita{"163001", "SERVIÇOS DE ESGOTAMENTO SANITÁRIO", 4, "04", "110", 2'200'000, 16},
    FamiliaReceita{"171350", "TRANSFERÊNCIAS DO SUS - ATENÇÃO BÁSICA", 5, "05", "300", 9'000'000,
                   16},
    FamiliaReceita{"171351", "TRANSFERÊNCIAS DO SUS - MÉDIA E ALTA COMPLEXIDADE", 5, "05", "300",
                   5'000'000, 14},
    FamiliaReceita{"171360", "TRANSFERÊNCIAS DO FUNDO NACIONAL DE ASSISTÊNCIA SOCIAL", 1, "05",
                   "500", 1'600'000, 12},
    FamiliaReceita{"172350", "TRANSFERÊNCIAS DO ESTADO PARA A SAÚDE", 5, "02", "300", 3'200'000,
                   14},
    FamiliaReceita{"191001", "MULTAS ADMINISTRATIVAS E CONTRATUAIS", 1, "01", "110", 600'000, 16},
    FamiliaReceita{"192201", "RESTITUIÇÕES E RESSARCIMENTOS", 1, "01", "110", 300'000, 12},
    FamiliaReceita{"199901", "OUTRAS RECEITAS CORRENTES", 1, "01", "110", 500'000, 14},
    FamiliaReceita{"221301", "ALIENAÇÃO DE BENS MÓVEIS", 1, "01", "110", 400'000, 6},
    FamiliaReceita{"241001", "CONVÊNIOS DA UNIÃO PARA OBRAS", 1, "05", "110", 5'000'000, 10},
};

std::string doisDigitos(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

int modalidadeDe(const std::string& catec) {
    if (catec.starts_with("3.3.50")) return 50;
    if (catec.starts_with("3.3.71")) return 71;
    if (catec.starts_with("3.1.91")) return 91;
    return 90;
}

// Many small commitments on materials and services, fewer and larger ones on payroll.
int pesoDe(std::int64_t anual, bool pessoal) {
    const int raiz = static_cast<int>(std::sqrt(static_cast<double>(anual) / 100.0) / 100.0);
    return std::max(1, raiz) * (pessoal ? 1 : 3);
}

// The catalogue's series: each its own line (FICHA 1 ...), as in the standard profile; an
// education series also spreads over as many more lines (other programmes) as its weight.
void fichasDoCatalogo(std::vector<Ficha>& fichas) {
    std::vector<Ficha> irmas;
    int numero = 0;
    for (const Despesa& d : despesas()) {
        const bool soFicha = d.funcao.empty();
        Ficha f{.ficha = ++numero,
                .ug = d.ug,
                .funcao = soFicha ? "12" : std::string(d.funcao),
                .subfuncao = soFicha ? "366" : std::string(d.subfuncao),
                .programa = "0001",
                .catec = soFicha ? "3.3.90.36.00" : std::string(d.catec),
                .modalidade = d.modalidade,
                .fongrupo = std::string(d.fongrupo),
                .vingrupo = std::string(d.vingrupo),
                .vincodigo = std::string(d.vincodigo),
                .classificadaNoDiario = !soFicha};
        const int outras = d.funcao == "12" ? d.peso : 0;
        f.anual = centavos(d.anual) / (outras + 1);
        fichas.push_back(f);
        for (int k = 0; k < outras; ++k) {
            Ficha irma = f;
            irma.programa = "00" + doisDigitos(k + 2);
            irmas.push_back(irma);
        }
    }
    for (Ficha& irma : irmas) {
        irma.ficha = ++numero;
        fichas.push_back(irma);
    }
}

void fichasDasFuncoes(std::vector<Ficha>& fichas) {
    for (const Orcamento& o : kOrcamentos) {
        std::istringstream subs(o.subfuncoes);
        std::vector<std::string> lista;
        for (std::string s; subs >> s;) lista.push_back(s);
        const auto& categorias = categoriasDoTipo(o.tipo);
        int pesoTotal = 0;
        for (const Peso& p : categorias) pesoTotal += p.peso;
        for (const std::string& sub : lista)
            for (const Peso& p : categorias) {
                Ficha f{.ficha = static_cast<int>(fichas.size()) + 1,
                        .ug = o.ug,
                        .funcao = o.funcao,
                        .subfuncao = sub,
                        .programa = "0001",
                        .catec = p.catec,
                        .modalidade = modalidadeDe(p.catec),
                        .fongrupo = o.fongrupo,
                        .vingrupo = o.vingrupo,
                        .vincodigo = "000"};
                f.anual =
                    centavos(o.anual * p.peso / pesoTotal / static_cast<double>(lista.size()));
                fichas.push_back(f);
            }
    }
}

std::vector<ReceitaMunicipio> receitasDasFamilias() {
    std::vector<ReceitaMunicipio> out;
    for (const FamiliaReceita& f : kFamilias) {
        int pesoTotal = 0;
        for (int k = 1; k <= f.codigos; ++k) pesoTotal += 1 + (k * 7) % 5;
        for (int k = 1; k <= f.codigos; ++k) {
            const int peso = 1 + (k * 7) % 5;
            out.push_back({.codre = f.prefixo + doisDigitos(k),
                           .nome = f.nome + (" - " + doisDigitos(k)),
                           .ug = f.ug,
                           .fongrupo = f.fongrupo,
                           .vingrupo = f.vingrupo,
                           .vincodigo = "000",
                           .anual = centavos(f.anual * peso / pesoTotal),
                           .peso = peso});
        }
    }
    return out;
}

PlanoMunicipio montaPlano() {
    PlanoMunicipio plano;
    fichasDoCatalogo(plano.fichas);
    fichasDasFuncoes(plano.fichas);
    for (Ficha& f : plano.fichas) f.peso = pesoDe(f.anual, f.pessoal());
    plano.receitas = receitasDasFamilias();
    return plano;
}

}  // namespace

const PlanoMunicipio& planoMunicipio() {
    static const PlanoMunicipio plano = montaPlano();
    return plano;
}

std::span<const Entidade> entidadesMunicipio() { return kEntidades; }
std::span<const Codigo> subfuncoesMunicipio() { return kSubfuncoes; }
std::span<const Codigo> categoriasMunicipio() { return kCategorias; }
std::span<const Vinculo> vinculosMunicipio() { return kVinculos; }

}  // namespace edumetra::demo
