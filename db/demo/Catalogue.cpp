#include "db/demo/Catalogue.h"

#include <array>

namespace edumetra::demo {

namespace {

using G = Grupo;

constexpr std::array kEntidades{
    Entidade{1, "PREFEITURA MUNICIPAL DE SÃO JOSÉ DAS PALMEIRAS", "D", 1, false,
             "46.123.456/0001-40", "ANTÔNIO CARLOS MENDONÇA", "PREFEITO MUNICIPAL",
             "123.456.781-43", "JOSÉ AUGUSTO FERRAZ", "456.789.014-00", "MÁRCIA REGINA CONCEIÇÃO",
             "567.890.125-75"},
    Entidade{2, "CÂMARA MUNICIPAL DE SÃO JOSÉ DAS PALMEIRAS", "D", 2, false, "46.123.456/0002-20",
             "LUÍS FERNANDO ARAÚJO", "PRESIDENTE DA CÂMARA", "234.567.892-54",
             "BEATRIZ HELENA LOPES", "678.901.236-20", "SÉRGIO LUIZ PAIXÃO", "789.012.347-77"},
    Entidade{3, "FUNDO MUNICIPAL DE EDUCAÇÃO DE SÃO JOSÉ DAS PALMEIRAS", "D", 3, false,
             "46.123.456/0003-01", "ANTÔNIO CARLOS MENDONÇA", "PREFEITO MUNICIPAL",
             "123.456.781-43", "JOSÉ AUGUSTO FERRAZ", "456.789.014-00", "CLÁUDIA DE ASSUNÇÃO",
             "890.123.458-04"},
    Entidade{4, "SERVIÇO AUTÔNOMO DE ÁGUA E ESGOTO - SAAE", "I", 4, true, "46.123.456/0004-92",
             "JOÃO BATISTA GONÇALVES", "SUPERINTENDENTE", "345.678.903-37", "FÁBIO HENRIQUE SOUZA",
             "901.234.569-32", "ANDRÉIA CRISTINA BRANDÃO", "112.233.445-17"},
};

constexpr std::array kReceitas{
    // own taxes
    Receita{"11125001", "IPTU - PRINCIPAL", G::Imposto, "01", "110", "000", 9'240'000, false, 8},
    Receita{"11125301", "ITBI - PRINCIPAL", G::Imposto, "01", "110", "000", 3'120'000, false, 3},
    Receita{"11145111", "ISSQN - PRINCIPAL", G::Imposto, "01", "110", "000", 14'480'000, false, 8},
    Receita{"11130311", "IRRF - RENDIMENTOS DO TRABALHO - PRINCIPAL", G::Imposto, "01", "110",
            "000", 4'215'000, false, 2},
    Receita{"11130341", "IRRF - OUTROS RENDIMENTOS - PRINCIPAL", G::Imposto, "01", "110", "000",
            612'000, false, 1},
    Receita{"11125003", "IPTU - DÍVIDA ATIVA - PRINCIPAL", G::Divida, "01", "110", "000", 1'634'000,
            false, 3},
    Receita{"11145113", "ISSQN - DÍVIDA ATIVA - PRINCIPAL", G::Divida, "01", "110", "000", 452'000,
            false, 1},
    Receita{"11125303", "ITBI - DÍVIDA ATIVA - PRINCIPAL", G::Divida, "01", "110", "000", 48'000,
            false, 1},
    Receita{"11125002", "IPTU - MULTAS E JUROS DE MORA", G::Juros, "01", "110", "000", 281'000,
            false, 2},
    Receita{"11125004", "IPTU - DÍVIDA ATIVA - MULTAS E JUROS", G::Juros, "01", "110", "000",
            523'000, false, 2},
    Receita{"11145112", "ISSQN - MULTAS E JUROS DE MORA", G::Juros, "01", "110", "000", 164'000,
            false, 1},
    Receita{"11145114", "ISSQN - DÍVIDA ATIVA - MULTAS E JUROS", G::Juros, "01", "110", "000",
            93'000, false, 1},
    // federal and state tax transfers
    Receita{"17115101", "COTA-PARTE DO FPM - COTA MENSAL", G::Federal, "01", "110", "000",
            46'150'000, true, 2},
    Receita{"17115131", "COTA-PARTE DO FPM - 1% DEZEMBRO", G::Federal, "01", "110", "000",
            1'920'000, true, 1},
    Receita{"17115201", "COTA-PARTE DO ITR", G::Federal, "01", "110", "000", 352'000, true, 1},
    Receita{"17196101", "TRANSFERÊNCIA DA LEI COMPLEMENTAR 87/1996", G::Federal, "01", "110", "000",
            48'000, false, 1},
    Receita{"17215011", "COTA-PARTE DO ICMS", G::Estadual, "01", "110", "000", 41'030'000, true, 3},
    Receita{"17215101", "COTA-PARTE DO IPVA", G::Estadual, "01", "110", "000", 9'310'000, true, 2},
    Receita{"17215201", "COTA-PARTE DO IPI - EXPORTAÇÃO", G::Estadual, "01", "110", "000", 618'000,
            true, 1},
    Receita{"17295301", "OUTRAS TRANSFERÊNCIAS DO ESTADO - ICMS", G::Estadual, "01", "110", "000",
            96'000, false, 1},
    // earmarked education transfers
    Receita{"17145001", "TRANSFERÊNCIA DO SALÁRIO-EDUCAÇÃO", G::Vinculada, "05", "212", "000",
            1'352'000, false, 1},
    Receita{"17145201", "PROGRAMA NACIONAL DE ALIMENTAÇÃO ESCOLAR - PNAE", G::Vinculada, "05",
            "233", "000", 724'000, false, 1},
    Receita{"17145301", "PROGRAMA NACIONAL DE TRANSPORTE ESCOLAR - PNATE", G::Vinculada, "05",
            "232", "000", 183'000, false, 1},
    Receita{"17245101", "TRANSFERÊNCIA DO ESTADO - TRANSPORTE ESCOLAR", G::Vinculada, "02", "291",
            "000", 421'000, false, 1},
    // financial income of earmarked resources
    Receita{"13210011", "REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS", G::Rendimento, "05", "212", "000",
            41'000, false, 1},
    Receita{"13210011", "REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS", G::Rendimento, "01", "221", "000",
            62'000, false, 1},
    Receita{"13210011", "REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS", G::Rendimento, "01", "211", "000",
            24'500, false, 1},
    Receita{"13210011", "REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS", G::Rendimento, "05", "253", "000",
            11'800, false, 1},
    Receita{"13210011", "REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS", G::Rendimento, "02", "261", "000",
            108'000, false, 1},
    Receita{"13210011", "REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS", G::Rendimento, "05", "263", "002",
            17'600, false, 1},
    // FUNDEB
    Receita{"17515001", "TRANSFERÊNCIAS DO FUNDEB - PRINCIPAL", G::Fundeb, "02", "261", "000",
            20'540'000, false, 2},
    Receita{"17515001", "TRANSFERÊNCIAS DO FUNDEB - PRINCIPAL", G::Fundeb, "02", "262", "000",
            8'810'000, false, 2},
    Receita{"17155001", "COMPLEMENTAÇÃO DA UNIÃO AO FUNDEB - VAAT", G::Fundeb, "05", "262", "002",
            2'104'000, false, 1},
    Receita{"17155201", "COMPLEMENTAÇÃO DA UNIÃO AO FUNDEB - VAAR", G::Fundeb, "05", "261", "003",
            548'000, false, 1},
    // other revenue of the indirect administration (not a tax)
    Receita{"16100111", "SERVIÇOS DE ABASTECIMENTO DE ÁGUA", G::Outra, "04", "110", "000",
            5'400'000, false, 2},
};

constexpr std::array kDespesas{
    // own resources, Prefeitura (education department)
    Despesa{1, "12", "361", "3.1.90.11.00", "01", "220", "000", 8'100'000, 90, 4},
    Despesa{1, "12", "361", "3.1.90.13.00", "01", "220", "000", 1'650'000, 90, 2},
    Despesa{1, "12", "361", "3.3.90.39.00", "01", "220", "000", 1'450'000, 90, 3},
    Despesa{1, "12", "361", "3.3.90.30.00", "01", "220", "000", 820'000, 90, 3},
    Despesa{1, "12", "361", "3.3.90.33.00", "01", "220", "000", 500'000, 90, 1},
    Despesa{1, "12", "361", "4.4.90.52.00", "01", "220", "000", 310'000, 90, 1},
    Despesa{1, "12", "365", "3.1.90.11.00", "01", "210", "000", 4'050'000, 90, 3},
    Despesa{1, "12", "365", "3.1.90.13.00", "01", "210", "000", 830'000, 90, 1},
    Despesa{1, "12", "365", "3.3.90.39.00", "01", "210", "000", 600'000, 90, 2},
    Despesa{1, "12", "365", "3.3.90.30.00", "01", "210", "000", 380'000, 90, 2},
    Despesa{1, "12", "122", "3.1.90.11.00", "01", "220", "000", 920'000, 90, 1},
    Despesa{1, "12", "122", "3.3.90.39.00", "01", "220", "000", 410'000, 90, 1},
    Despesa{1, "12", "306", "3.3.90.30.00", "01", "220", "000", 350'000, 90, 1},
    Despesa{1, "12", "361", "3.1.90.01.00", "01", "220", "000", 280'000, 90, 1},
    Despesa{1, "12", "361", "3.3.90.47.12", "01", "220", "000", 52'000, 90, 1},
    Despesa{1, "12", "361", "3.3.71.70.00", "01", "220", "000", 120'000, 71, 1},
    // FUNDEB, municipal education fund
    Despesa{3, "12", "361", "3.1.90.11.00", "02", "261", "000", 12'200'000, 90, 4},
    Despesa{3, "12", "361", "3.1.90.13.00", "02", "261", "000", 2'450'000, 90, 2},
    Despesa{3, "12", "361", "3.1.91.13.00", "02", "261", "000", 1'500'000, 91, 1},
    Despesa{3, "12", "365", "3.1.90.11.00", "02", "261", "000", 5'100'000, 90, 3},
    Despesa{3, "12", "365", "3.1.90.13.00", "02", "261", "000", 1'020'000, 90, 1},
    Despesa{3, "12", "361", "3.3.90.39.00", "02", "262", "000", 2'000'000, 90, 3},
    Despesa{3, "12", "361", "3.3.90.30.00", "02", "262", "000", 1'000'000, 90, 2},
    Despesa{3, "12", "361", "3.3.90.33.00", "02", "262", "000", 1'200'000, 90, 1},
    Despesa{3, "12", "361", "4.4.90.52.00", "02", "262", "000", 500'000, 90, 1},
    Despesa{3, "12", "365", "3.3.90.39.00", "02", "262", "000", 900'000, 90, 2},
    Despesa{3, "12", "365", "4.4.90.51.00", "05", "262", "002", 1'300'000, 90, 1},
    Despesa{3, "12", "361", "3.1.90.11.00", "05", "261", "002", 600'000, 90, 1},
    Despesa{3, "12", "361", "3.1.90.11.00", "05", "261", "003", 450'000, 90, 1},
    Despesa{3, "12", "361", "3.1.90.01.00", "02", "261", "000", 220'000, 90, 1},
    Despesa{3, "12", "361", "3.1.90.03.00", "02", "261", "000", 110'000, 90, 1},
    Despesa{3, "12", "361", "3.1.90.91.10", "02", "262", "000", 30'000, 90, 1},
    // FUNDEF balances of earlier years
    Despesa{3, "12", "361", "3.1.90.11.00", "02", "251", "000", 120'000, 90, 1},
    Despesa{3, "12", "361", "3.3.90.39.00", "02", "252", "000", 60'000, 90, 1},
    // earmarked transfers
    Despesa{1, "12", "361", "3.3.90.39.00", "05", "212", "000", 750'000, 90, 1},
    Despesa{1, "12", "361", "3.3.90.33.00", "05", "212", "000", 300'000, 90, 1},
    Despesa{1, "12", "306", "3.3.90.30.00", "05", "233", "000", 680'000, 90, 2},
    Despesa{1, "12", "361", "3.3.90.39.00", "05", "232", "000", 160'000, 90, 1},
    Despesa{1, "12", "361", "3.3.90.39.00", "02", "291", "000", 400'000, 90, 1},
    // budget-line classification only (the ledger leaves function, sub-function and category empty)
    Despesa{1, "", "", "", "01", "220", "000", 80'000, 90, 1},
    // legislative branch: not education
    Despesa{2, "01", "031", "3.1.90.11.00", "01", "110", "000", 3'200'000, 90, 2},
};

constexpr std::array kContas{
    ContaBancaria{"1000", 1, "000", "0000", "", "", "CAIXA EDUCAÇÃO", "111110100", "01", "220",
                  "000", 5'000, 50'000, 1},
    ContaBancaria{"1001", 1, "001", "0123", "40001", "7", "EDUCAÇÃO 25%", "111110200", "01", "220",
                  "000", 1'200'000, 19'000'000, 6},
    ContaBancaria{"1002", 1, "001", "0123", "40002", "5", "SALÁRIO-EDUCAÇÃO", "111110200", "05",
                  "212", "000", 300'000, 1'352'000, 2},
    ContaBancaria{"1003", 1, "104", "0456", "70003", "1", "PNAE", "111110200", "05", "233", "000",
                  50'000, 724'000, 1},
    ContaBancaria{"1004", 1, "001", "0123", "40004", "X", "PNATE", "111110200", "05", "232", "000",
                  20'000, 183'000, 1},
    ContaBancaria{"1005", 1, "001", "0123", "40005", "3", "APLIC EDUCAÇÃO", "111115001", "01",
                  "220", "000", 2'500'000, 800'000, 1},
    ContaBancaria{"1006", 1, "104", "0456", "70006", "0", "POUPANÇA EDUC", "111115002", "01", "210",
                  "000", 150'000, 50'000, 1},
    ContaBancaria{"3001", 3, "001", "0123", "50001", "2", "FUNDEB 70%", "111110200", "02", "261",
                  "000", 400'000, 20'540'000, 5},
    ContaBancaria{"3002", 3, "001", "0123", "50002", "0", "FUNDEB 30%", "111110200", "02", "262",
                  "000", 600'000, 8'810'000, 3},
    ContaBancaria{"3003", 3, "001", "0123", "50003", "9", "FUNDEB APLICAÇÃO", "111115001", "02",
                  "261", "000", 1'800'000, 1'000'000, 1},
    ContaBancaria{"3004", 3, "001", "0123", "50004", "7", "FUNDEF", "111110200", "02", "251", "000",
                  180'000, 12'000, 1},
    ContaBancaria{"3005", 3, "001", "0123", "50005", "5", "FUNDEB VAAT", "111110200", "05", "262",
                  "002", 0, 2'104'000, 1},
    ContaBancaria{"4001", 4, "001", "0789", "60001", "4", "SAAE MOVIMENTO", "111110200", "04",
                  "110", "000", 350'000, 5'400'000, 1},
};

constexpr std::array kDisponibilidades{
    Disponibilidade{"821110100", "01", "220", "000", 3'200'000, 18'000'000, 17'100'000, 3},
    Disponibilidade{"821110100", "01", "210", "000", 400'000, 6'000'000, 5'800'000, 2},
    Disponibilidade{"821110100", "02", "261", "000", 500'000, 21'000'000, 20'300'000, 3},
    Disponibilidade{"821110100", "02", "262", "000", 700'000, 9'000'000, 8'700'000, 2},
    Disponibilidade{"821110100", "05", "212", "000", 300'000, 1'400'000, 1'250'000, 1},
    Disponibilidade{"821110100", "05", "233", "000", 50'000, 724'000, 690'000, 1},
    Disponibilidade{"821110100", "05", "262", "002", 0, 2'104'000, 1'300'000, 1},
    Disponibilidade{"821130100", "01", "220", "000", 0, 3'000'000, 2'900'000, 1},
    Disponibilidade{"821110200", "92", "261", "000", 350'000, 0, 300'000, 1},
    Disponibilidade{"821110200", "95", "212", "000", 120'000, 0, 100'000, 1},
    Disponibilidade{"821110200", "92", "251", "000", 180'000, 0, 150'000, 1},
};

constexpr std::array kFontes{
    Codigo{"01", "TESOURO"},
    Codigo{"02", "TRANSFERÊNCIAS E CONVÊNIOS ESTADUAIS-VINCULADOS"},
    Codigo{"03", "RECURSOS PRÓPRIOS DE FUNDOS ESPECIAIS DE DESPESA-VINCULADOS"},
    Codigo{"04", "RECURSOS PRÓPRIOS DA ADMINISTRAÇÃO INDIRETA"},
    Codigo{"05", "TRANSFERÊNCIAS E CONVÊNIOS FEDERAIS-VINCULADOS"},
    Codigo{"06", "OUTRAS FONTES DE RECURSOS"},
    Codigo{"07", "OPERAÇÕES DE CRÉDITO"},
    Codigo{"08", "EMENDAS PARLAMENTARES INDIVIDUAIS"},
    Codigo{"91", "TESOURO - EXERCÍCIOS ANTERIORES"},
    Codigo{"92", "TRANSFERÊNCIAS ESTADUAIS-VINCULADOS - EXERCÍCIOS ANTERIORES"},
    Codigo{"93", "FUNDOS ESPECIAIS DE DESPESA - EXERCÍCIOS ANTERIORES"},
    Codigo{"94", "ADMINISTRAÇÃO INDIRETA - EXERCÍCIOS ANTERIORES"},
    Codigo{"95", "TRANSFERÊNCIAS FEDERAIS-VINCULADOS - EXERCÍCIOS ANTERIORES"},
    Codigo{"97", "OPERAÇÕES DE CRÉDITO - EXERCÍCIOS ANTERIORES"},
    Codigo{"98", "EMENDAS PARLAMENTARES - EXERCÍCIOS ANTERIORES"},
};

constexpr std::array kVinculos{
    Vinculo{"110", "000", "GERAL"},
    Vinculo{"210", "000", "EDUCAÇÃO INFANTIL - RECURSOS PRÓPRIOS"},
    Vinculo{"211", "000", "EDUCAÇÃO INFANTIL - RENDIMENTOS"},
    Vinculo{"212", "000", "SALÁRIO-EDUCAÇÃO"},
    Vinculo{"220", "000", "ENSINO FUNDAMENTAL - RECURSOS PRÓPRIOS"},
    Vinculo{"221", "000", "ENSINO FUNDAMENTAL - RENDIMENTOS"},
    Vinculo{"232", "000", "PROGRAMA NACIONAL DE TRANSPORTE ESCOLAR"},
    Vinculo{"233", "000", "PROGRAMA NACIONAL DE ALIMENTAÇÃO ESCOLAR"},
    Vinculo{"251", "000", "FUNDEF - MAGISTÉRIO"},
    Vinculo{"252", "000", "FUNDEF - OUTROS"},
    Vinculo{"253", "000", "FUNDEF - RENDIMENTOS"},
    Vinculo{"261", "000", "FUNDEB - PROFISSIONAIS DA EDUCAÇÃO BÁSICA"},
    Vinculo{"261", "002", "FUNDEB - PROFISSIONAIS - COMPLEMENTAÇÃO VAAT"},
    Vinculo{"261", "003", "FUNDEB - PROFISSIONAIS - COMPLEMENTAÇÃO VAAR"},
    Vinculo{"262", "000", "FUNDEB - DEMAIS DESPESAS"},
    Vinculo{"262", "002", "FUNDEB - DEMAIS DESPESAS - COMPLEMENTAÇÃO VAAT"},
    Vinculo{"263", "001", "FUNDEB - RENDIMENTOS VAAF"},
    Vinculo{"263", "002", "FUNDEB - RENDIMENTOS VAAT"},
    Vinculo{"263", "003", "FUNDEB - RENDIMENTOS VAAR"},
    Vinculo{"291", "000", "TRANSPORTE ESCOLAR - CONVÊNIO ESTADUAL"},
};

constexpr std::array kCategorias{
    Codigo{"3.1.90.01.00", "APOSENTADORIAS E REFORMAS"},
    Codigo{"3.1.90.03.00", "PENSÕES"},
    Codigo{"3.1.90.11.00", "VENCIMENTOS E VANTAGENS FIXAS - PESSOAL CIVIL"},
    Codigo{"3.1.90.13.00", "OBRIGAÇÕES PATRONAIS"},
    Codigo{"3.1.90.91.10", "SENTENÇAS JUDICIAIS - INATIVOS"},
    Codigo{"3.1.91.13.00", "OBRIGAÇÕES PATRONAIS - INTRAORÇAMENTÁRIAS"},
    Codigo{"3.3.71.70.00", "RATEIO PELA PARTICIPAÇÃO EM CONSÓRCIO PÚBLICO"},
    Codigo{"3.3.90.30.00", "MATERIAL DE CONSUMO"},
    Codigo{"3.3.90.33.00", "PASSAGENS E DESPESAS COM LOCOMOÇÃO"},
    Codigo{"3.3.90.36.00", "OUTROS SERVIÇOS DE TERCEIROS - PESSOA FÍSICA"},
    Codigo{"3.3.90.39.00", "OUTROS SERVIÇOS DE TERCEIROS - PESSOA JURÍDICA"},
    Codigo{"3.3.90.47.12", "CONTRIBUIÇÃO PARA O PIS/PASEP"},
    Codigo{"4.4.90.51.00", "OBRAS E INSTALAÇÕES"},
    Codigo{"4.4.90.52.00", "EQUIPAMENTOS E MATERIAL PERMANENTE"},
};

constexpr std::array kSubfuncoes{
    Codigo{"031", "AÇÃO LEGISLATIVA"},
    Codigo{"122", "ADMINISTRAÇÃO GERAL"},
    Codigo{"128", "FORMAÇÃO DE RECURSOS HUMANOS"},
    Codigo{"306", "ALIMENTAÇÃO E NUTRIÇÃO"},
    Codigo{"361", "ENSINO FUNDAMENTAL"},
    Codigo{"362", "ENSINO MÉDIO"},
    Codigo{"365", "EDUCAÇÃO INFANTIL"},
    Codigo{"366", "EDUCAÇÃO DE JOVENS E ADULTOS"},
    Codigo{"367", "EDUCAÇÃO ESPECIAL"},
    Codigo{"368", "EDUCAÇÃO BÁSICA"},
    Codigo{"369", "OUTRAS AÇÕES DE EDUCAÇÃO"},
};

}  // namespace

std::span<const Entidade> entidades() { return kEntidades; }
std::span<const Receita> receitas() { return kReceitas; }
std::span<const Despesa> despesas() { return kDespesas; }
std::span<const ContaBancaria> contasBancarias() { return kContas; }
std::span<const Disponibilidade> disponibilidades() { return kDisponibilidades; }
std::span<const Codigo> fontes() { return kFontes; }
std::span<const Vinculo> vinculos() { return kVinculos; }
std::span<const Codigo> categorias() { return kCategorias; }
std::span<const Codigo> subfuncoes() { return kSubfuncoes; }

}  // namespace edumetra::demo
