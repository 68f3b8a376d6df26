#include "cli/ComandoBench.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "cli/BaseDados.h"
#include "core/ErroUsuario.h"
#include "core/ExercicioDaEntidade.h"
#include "platform/db/Statement.h"
#include "statements/ExecucaoQuadro.h"

namespace edumetra::cli {

namespace {

double segundos(const std::function<void()>& tarefa) {
    const auto inicio = std::chrono::steady_clock::now();
    tarefa();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

struct Medidas {
    std::vector<double> tempos;
    double mediana() const {
        auto t = tempos;
        std::sort(t.begin(), t.end());
        return t.size() % 2 ? t[t.size() / 2] : (t[t.size() / 2 - 1] + t[t.size() / 2]) / 2;
    }
    double minimo() const { return *std::min_element(tempos.begin(), tempos.end()); }
    double maximo() const { return *std::max_element(tempos.begin(), tempos.end()); }
};

void imprime(const char* nome, const Medidas& m) {
    std::printf("%-34s min %8.3f s   mediana %8.3f s   max %8.3f s\n", nome, m.minimo(),
                m.mediana(), m.maximo());
}

void executaBench(const OpcoesBench& o) {
    if (o.repeticoes < 1) throw core::ErroUsuario("Número de repetições inválido.");
    db::Connection conexao = abreBancoAtual(o.pastaIni);
    const int ano = core::ExercicioDaEntidade(conexao);
    statements::PedidoQuadro pedido{"1", ano, {ano, 1, 1}, {ano, 12, 31}, 1};

    auto varredura = [&] {
        db::Transaction tr = conexao.begin();
        db::Statement st(tr, "SELECT SUM(DEBIT), SUM(CREDI) FROM CONDIA_TCE WHERE DATAE <= ?");
        st.bind(0, db::Date{ano, 12, 31});
        st.execute();
        while (st.next()) {
        }
    };
    if (o.varredura) {
        std::printf("Varredura do diário: %.3f s\n", segundos(varredura));
        return;
    }
    std::uint64_t linhas = 0;
    {
        db::Transaction tr = conexao.begin();
        db::Statement st(tr, "SELECT COUNT(*) FROM CONDIA_TCE");
        st.execute();
        if (st.next()) linhas = static_cast<std::uint64_t>(st[0].asInt());
    }
    auto quadro1 = [&] { statements::executaQuadro(conexao, pedido); };

    quadro1();  // warms the page cache for both measures
    varredura();
    Medidas q1, scan;
    for (int i = 0; i < o.repeticoes; ++i) {
        q1.tempos.push_back(segundos(quadro1));
        scan.tempos.push_back(segundos(varredura));
    }
    std::printf("Lançamentos no diário: %llu; repetições: %d\n",
                static_cast<unsigned long long>(linhas), o.repeticoes);
    imprime("Quadro 1 (exercício inteiro)", q1);
    imprime("Varredura SUM(DEBIT), SUM(CREDI)", scan);
    std::printf("Razão Quadro 1 / varredura (medianas): %.2f\n", q1.mediana() / scan.mediana());
}

}  // namespace

void registraComandoBench(CLI::App& app, OpcoesBench& o) {
    auto* cmd = app.add_subcommand("bench", "Mede o Quadro 1 contra uma varredura do diário");
    cmd->add_option("--ini", o.pastaIni, "Pasta do NUVA.INI");
    cmd->add_option("--repeticoes", o.repeticoes, "Repetições de cada medida");
    cmd->add_flag("--varredura", o.varredura, "Só uma varredura do diário, e o seu tempo");
    cmd->callback([&o] { executaBench(o); });
}

}  // namespace edumetra::cli
