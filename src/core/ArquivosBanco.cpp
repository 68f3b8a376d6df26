// Files kept whole in table XMLFORFILES, by their upper-case name without folder.

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/Arquivos.h"
#include "core/BaseDados.h"
#include "core/BaseDadosImpl.h"
#include "core/ErroUsuario.h"
#include "platform/db/Error.h"
#include "platform/rowset/DataPacket.h"
#include "platform/rowset/Provider.h"

namespace edumetra::core {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSqlArquivo = "select * from XMLFORFILES where NOMEARQUIVO = :NOME";
constexpr const char* kPrefixoImportado = "_IMPORTADO_";
constexpr std::size_t kTamanhoNome = 100;

// Position after the folder part of a name written with '/' or '\'.
std::size_t inicioDoNome(std::string_view arquivo) {
    const auto barra = arquivo.find_last_of("/\\");
    return barra == std::string_view::npos ? 0 : barra + 1;
}

// Upper case of ASCII letters and of the accented letters of Latin-1 (UTF-8 "à".."þ").
std::string maiusculo(std::string_view utf8) {
    std::string saida(utf8);
    for (std::size_t i = 0; i < saida.size(); ++i) {
        auto& c = saida[i];
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (static_cast<unsigned char>(c) == 0xC3 && i + 1 < saida.size()) {
            auto& segundo = saida[i + 1];
            const auto b = static_cast<unsigned char>(segundo);
            if (b >= 0xA0 && b <= 0xBE && b != 0xB7) segundo = static_cast<char>(b - 0x20);
            ++i;
        }
    }
    return saida;
}

std::size_t caracteres(std::string_view utf8) {
    std::size_t n = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// The key of a file in the store; a name the table cannot hold is refused before any change.
std::string nomeNoBanco(std::string_view arquivo) {
    auto nome = maiusculo(arquivo.substr(inicioDoNome(arquivo)));
    if (nome.empty())
        throw ErroUsuario("Nome de arquivo vazio para gravar no banco de dados: \"" +
                          std::string(arquivo) + "\".");
    if (caracteres(nome) > kTamanhoNome)
        throw ErroUsuario("O nome do arquivo \"" + nome + "\" tem mais de 100 caracteres e não " +
                          "pode ser gravado no banco de dados.");
    return nome;
}

// The file on disk named by arquivo, when it has a folder and the file is there; the name is
// matched without regard to letter case. A folder written for another system (a Windows
// share on Linux) simply holds no file.
std::optional<fs::path> arquivoEmDisco(std::string_view arquivo) {
    const auto inicio = inicioDoNome(arquivo);
    if (inicio == 0 || inicio == arquivo.size()) return std::nullopt;
    const auto caminho =
        localizarArquivo(caminhoFs(arquivo.substr(0, inicio)), arquivo.substr(inicio));
    std::error_code erro;
    if (!fs::is_regular_file(caminho, erro)) return std::nullopt;
    return caminho;
}

// "_IMPORTADO_" before the name, in the same folder. An existing file of that name is
// never replaced: the rename is then skipped, like any other failure to rename.
void marcaImportado(const fs::path& arquivo) {
    auto nome = fs::path(kPrefixoImportado);
    nome += arquivo.filename();
    const auto destino = arquivo.parent_path() / nome;
    std::error_code erro;
    if (fs::exists(destino, erro) || erro) return;
    fs::rename(arquivo, destino, erro);
}

db::Bytes leArquivo(const fs::path& arquivo) {
    std::ifstream entrada(arquivo, std::ios::binary);
    if (!entrada.is_open())
        throw ErroUsuario("Não foi possível ler o arquivo \"" + arquivo.string() + "\".");
    return db::Bytes{std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

rowset::RowSet abreArquivo(db::Connection& conexao, const std::string& nome) {
    rowset::RowSet cds("cdsXML_DB");
    auto transacao = conexao.begin();
    rowset::openFromQuery(cds, transacao, kSqlArquivo, {{"NOME", nome}});
    transacao.commit();
    return cds;
}

// Writes the file's row (edit or insert) in one transaction; on failure the transaction is
// rolled back, so the stored file keeps its previous content, and the caller is told.
void gravaArquivo(db::Connection& conexao, const std::string& nome, db::Bytes conteudo) {
    auto cds = abreArquivo(conexao, nome);
    if (cds.isEmpty()) {
        cds.append();
        cds.setValue("NOMEARQUIVO", nome);
    } else {
        cds.edit();
    }
    cds.setValue("ARQUIVO", rowset::Cell(std::move(conteudo)));
    cds.post();
    try {
        rowset::applyUpdates(cds, conexao, "XMLFORFILES", "NOMEARQUIVO");
    } catch (const std::exception& e) {
        throw ErroUsuario("Não foi possível gravar o arquivo " + nome +
                          " no banco de dados: " + e.what());
    }
}

// A file of that name lying on disk goes into the store and gets the "_IMPORTADO_" prefix;
// the prefix is given even when storing failed, so a failed import is not retried from disk.
void importaDoDisco(db::Connection& conexao, std::string_view arquivo, const std::string& nome) {
    const auto disco = arquivoEmDisco(arquivo);
    if (!disco) return;
    std::exception_ptr falha;
    try {
        gravaArquivo(conexao, nome, leArquivo(*disco));
    } catch (const ErroUsuario&) {
        falha = std::current_exception();
    }
    marcaImportado(*disco);
    if (falha) std::rethrow_exception(falha);
}

}  // namespace

bool Tdm::XML_DB_EXISTE(const std::string& ARQUIVO) {
    const auto nome = nomeNoBanco(ARQUIVO);
    importaDoDisco(impl_->conexao, ARQUIVO, nome);
    const auto cds = abreArquivo(impl_->conexao, nome);
    return !cds.isEmpty() && !cds.value("NOMEARQUIVO").asString().empty();
}

void Tdm::SAVE_XML_DB(rowset::RowSet& CDS, const std::string& ARQUIVO) {
    if (!CDS.active() || CDS.allRows().empty()) return;
    const auto nome = nomeNoBanco(ARQUIVO);
    CDS.post();
    CDS.mergeChangeLog();
    const auto xml = rowset::toXml(CDS);
    gravaArquivo(impl_->conexao, nome, db::Bytes(xml.begin(), xml.end()));
    if (const auto disco = arquivoEmDisco(ARQUIVO)) marcaImportado(*disco);
}

void Tdm::LOAD_XML_DB(rowset::RowSet& CDS, const std::string& ARQUIVO) {
    const auto nome = nomeNoBanco(ARQUIVO);
    importaDoDisco(impl_->conexao, ARQUIVO, nome);
    const auto cds = abreArquivo(impl_->conexao, nome);
    if (cds.isEmpty()) return;
    const auto& conteudo = cds.value("ARQUIVO");
    const std::string xml = conteudo.isNull()
                                ? std::string()
                                : std::string(conteudo.asBytes().begin(), conteudo.asBytes().end());
    try {
        rowset::loadFromXml(CDS, xml);
    } catch (const rowset::PacketError& e) {
        throw ErroUsuario("O arquivo " + nome + " guardado no banco de dados está danificado e " +
                          "não pôde ser carregado (" + e.what() + ").");
    }
}

}  // namespace edumetra::core
