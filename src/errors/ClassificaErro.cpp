#include "errors/ClassificaErro.h"

#include <stdexcept>

#include "core/ErroUsuario.h"
#include "platform/db/Error.h"
#include "platform/rowset/DataPacket.h"
#include "platform/rowset/Provider.h"
#include "platform/rowset/RowSet.h"

namespace edumetra::errors {

namespace {

CondicaoBanco condicaoDe(db::ErrorKind tipo) {
    switch (tipo) {
    case db::ErrorKind::ConnectionLost: return CondicaoBanco::ConexaoPerdida;
    case db::ErrorKind::LockConflict: return CondicaoBanco::RegistroBloqueado;
    case db::ErrorKind::UniqueViolation: return CondicaoBanco::ViolacaoChave;
    case db::ErrorKind::ForeignKeyViolation: return CondicaoBanco::RegistroReferenciado;
    case db::ErrorKind::TableUnknown: return CondicaoBanco::TabelaDesconhecida;
    case db::ErrorKind::ColumnUnknown: return CondicaoBanco::ColunaDesconhecida;
    case db::ErrorKind::Cancelled:
    case db::ErrorKind::Other: break;
    }
    return CondicaoBanco::Nenhuma;
}

}  // namespace

ErroTraduzivel ClassificaErro(const std::exception_ptr& erro) {
    if (!erro) return {OrigemErro::Outro, {}};
    try {
        std::rethrow_exception(erro);
    } catch (const db::Error& e) {
        return {OrigemErro::AcessoDados, e.what(), condicaoDe(e.kind())};
    } catch (const rowset::FilterError& e) {  // before invalid_argument: a record-set error
        return {OrigemErro::BancoDados, e.what()};
    } catch (const rowset::PacketError& e) {
        return {OrigemErro::BancoDados, e.what()};
    } catch (const rowset::ApplyError& e) {
        return {OrigemErro::BancoDados, e.what()};
    } catch (const core::ErroUsuario& e) {
        return {OrigemErro::Usuario, e.what()};
    } catch (const std::invalid_argument& e) {  // std::stoi, std::stod and the like
        return {OrigemErro::Conversao, e.what()};
    } catch (const std::out_of_range& e) {
        return {OrigemErro::Conversao, e.what()};
    } catch (const std::exception& e) {
        return {OrigemErro::Outro, e.what()};
    } catch (...) {
        return {OrigemErro::Outro, "Erro desconhecido."};
    }
}

}  // namespace edumetra::errors
