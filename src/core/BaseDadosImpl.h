#pragma once
// State of the main data module, shared by its source files.

#include <memory>
#include <optional>
#include <string>

#include "core/BaseDados.h"

namespace edumetra::core {

struct Tdm::Impl {
    Impl(Ambiente ambiente_, std::string dataBase_, db::Connection conexao_)
        : ambiente(std::move(ambiente_)),
          dataBase(std::move(dataBase_)),
          conexao(std::move(conexao_)) {}

    Ambiente ambiente;
    std::string dataBase;
    db::Connection conexao;
    std::optional<db::Connection> conexaoAnt;
    // Declared after the connection it works on, so it is freed first.
    std::unique_ptr<TCadCli> cadcli;
    Sessao sessao;

    rowset::RowSet cliente{"cdsCliente"};
    rowset::RowSet logo{"cdsLogo"};
    rowset::RowSet assinatura{"CdsAssinatura"};
    bool clienteCarregado = false;
    bool logoCarregado = false;
};

}  // namespace edumetra::core
