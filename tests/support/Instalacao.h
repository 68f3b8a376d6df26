#pragma once
// A laid-out installation (NUVA.INI, ARQ2024/NUVA2024.FDB) for tests of the main data
// module.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Ambiente.h"
#include "platform/db/Statement.h"
#include "support/TempDatabase.h"

namespace edumetra::core::test {

struct Instalacao {
    fixtures::TempDatabase banco{{.ano = 2024}};
    Ambiente ambiente = ambienteDe(banco.folder());

    static Ambiente ambienteDe(const std::filesystem::path& pasta) {
        Ambiente a;
        a.pastaPrograma = pasta.string() + "/";
        return a;
    }
    // The data folder of the year (place "D").
    std::filesystem::path pastaDados() const { return banco.folder() / "ARQ2024"; }

    void executa(const std::string& sql, const std::vector<db::Value>& valores = {}) {
        banco.execute(sql, valores);
    }
    // First column of every row.
    std::vector<db::Value> coluna(const std::string& sql,
                                  const std::vector<db::Value>& valores = {}) {
        auto tr = banco.connection().begin();
        db::Statement consulta(tr, sql);
        for (std::size_t i = 0; i < valores.size(); ++i) consulta.bind(i, valores[i]);
        consulta.execute();
        std::vector<db::Value> resultado;
        while (consulta.next()) resultado.push_back(consulta[0]);
        tr.commit();
        return resultado;
    }
};

}  // namespace edumetra::core::test
