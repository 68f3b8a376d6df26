/*
 * Writes statements as an Excel workbook, one sheet per statement, with amounts and percentages
 * stored as real numbers. gravaPlanilha checks the target folder, has bytesDaPlanilha build the
 * workbook in a temporary file and read it back, and only then writes the output. For each sheet
 * preencheFolhas drives one Folha in a fixed order: header, row sets, labels, page setup. Between
 * those calls the Folha carries the next free row and the column widths measured so far, which the
 * last step applies.
 */
#include "export/PlanilhaQuadros.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

#include "core/Arquivos.h"
#include "core/ErroSistema.h"
#include "core/ErroUsuario.h"
#include "core/TemporariosPendentes.h"
#include "core/TextoResumido.h"
#include "core/funcoes.h"
#include "export/ColunasQuadro.h"
#include "export/TextoExibicao.h"
#include "statements/FormatoValor.h"

namespace edumetra::exports {

namespace {

using statements::ConjuntoQuadro;
using statements::ResultadoQuadro;

// Excel keeps number formats in its invariant notation; "#,##0.00" is what a Brazilian
// installation shows as #.##0,00.
constexpr const char* kFormatoValor = "#,##0.00";
constexpr const char* kFormatoPercentual = "0.00%";
// Upper limit of a column's width in characters; without it one long description would push the
// amounts far to the right.
constexpr double kLarguraMaxima = 80;

// The formats belong to the workbook, which frees them on closing, so the pointers are valid only
// until then. One set serves all the sheets.
struct Formatos {
    lxw_format* negrito;
    lxw_format* cabecalhoColuna;
    lxw_format* valor;
    lxw_format* valorNegrito;
    lxw_format* percentual;
    lxw_format* percentualNegrito;
    lxw_format* inteiro;

    explicit Formatos(lxw_workbook* wb) {
        negrito = workbook_add_format(wb);
        format_set_bold(negrito);
        cabecalhoColuna = workbook_add_format(wb);
        format_set_bold(cabecalhoColuna);
        format_set_bottom(cabecalhoColuna, LXW_BORDER_THIN);
        format_set_text_wrap(cabecalhoColuna);
        format_set_align(cabecalhoColuna, LXW_ALIGN_VERTICAL_TOP);
        valor = numero(wb, kFormatoValor, false);
        valorNegrito = numero(wb, kFormatoValor, true);
        percentual = numero(wb, kFormatoPercentual, false);
        percentualNegrito = numero(wb, kFormatoPercentual, true);
        inteiro = numero(wb, "0", false);
    }

    static lxw_format* numero(lxw_workbook* wb, const char* formato, bool negrito) {
        lxw_format* f = workbook_add_format(wb);
        format_set_num_format(f, formato);
        if (negrito) format_set_bold(f);
        return f;
    }
};

// A caption row of a statement: every amount of the line is empty.
bool linhaDeTitulo(const std::vector<rowset::Cell>& linha,
                   const std::vector<ColunaQuadro>& colunas) {
    // Stays false when the row set has no amount column, so that its lines are not all taken for
    // captions and set in bold.
    bool temValor = false;
    for (const auto& c : colunas) {
        if (c.tipo != TipoColuna::Valor) continue;
        temValor = true;
        if (!linha[static_cast<std::size_t>(c.indice)].isNull()) return false;
    }
    return temValor;
}

// An amount some statements keep as text in the Brazilian format ("1.234,56", "21,87 %"):
// the number, and whether it is a percentage. Nothing for any other text.
std::optional<std::pair<double, bool>> valorDeTexto(const std::string& texto) {
    // Two decimals are required, so "2024" or a code such as "1.234" stays text. Dots are accepted
    // only between groups of three digits.
    static const std::regex valor(R"(^(-?)(\d{1,3}(?:\.\d{3})*|\d+),(\d{2})( %)?$)");
    std::smatch m;
    if (!std::regex_match(texto, m, valor)) return std::nullopt;
    // "-1.234,56" splits into "-", "1.234" and "56"; without the dot the number is read from
    // "1234.56" and the sign is put back at the end.
    std::string digitos = m[2].str();
    digitos.erase(std::remove(digitos.begin(), digitos.end(), '.'), digitos.end());
    const double numero = std::stod(digitos + "." + m[3].str());
    // The sign group takes part in the match even when empty, so its length is tested; the percent
    // group is optional and tells by having matched.
    return std::pair{m[1].length() ? -numero : numero, m[4].matched};
}

// One sheet, filled from top to bottom through linha_, the next free row. It keeps a reference to
// the formats, which must outlive it.
class Folha {
public:
    Folha(lxw_worksheet* ws, const Formatos& f) : ws_(ws), f_(f) {}

    // Has to come first: it writes rows 0 to 3 whatever linha_ says and then sets linha_ to where
    // the content begins.
    void cabecalho(const ResultadoQuadro& r, const std::string& entidade) {
        texto(0, 0, entidade, f_.negrito);
        texto(1, 0, r.quadro + " - " + r.titulo, f_.negrito);
        texto(2, 0, "Período: " + core::TextoData(r.de) + "  até  " + core::TextoData(r.ate),
              nullptr);
        texto(3, 0, "Unidade: R$ " + std::to_string(r.unidade), nullptr);
        linha_ = kLinhasCabecalho;
    }

    void conjunto(const ConjuntoQuadro& conjunto) {
        const auto colunas = colunasDe(conjunto);
        // Only the first row set's caption row is kept, for freezing and repeating in pagina; -1
        // means there has been none.
        if (primeiraTabela_ < 0) primeiraTabela_ = linha_;
        // Captions are not measured: their format wraps, so the data decides the column's width
        // and a long caption takes more lines.
        for (std::size_t j = 0; j < colunas.size(); ++j)
            texto(linha_, j, colunas[j].titulo, f_.cabecalhoColuna, false);
        ++linha_;
        for (const auto& linha : conjunto.dados->visibleRows()) {
            const bool titulo = linhaDeTitulo(linha, colunas);
            // j is the column on the sheet, while indice finds the cell within the row.
            for (std::size_t j = 0; j < colunas.size(); ++j)
                celula(linha_, j, linha[static_cast<std::size_t>(colunas[j].indice)],
                       colunas[j].tipo, titulo);
            ++linha_;
        }
        ultimaColuna_ = std::max(ultimaColuna_, static_cast<int>(colunas.size()) - 1);
        // Leaves an empty row before the next row set or the labels.
        ++linha_;
    }

    void labels(const std::vector<std::pair<std::string, std::string>>& labels) {
        for (const auto& [nome, valor] : labels) {
            texto(linha_, 0, nome, f_.negrito);
            texto(linha_, 1, valor, nullptr);
            ++linha_;
        }
    }

    // Runs last, because the widths, the first caption row and the print area are known only when
    // all the content is written.
    void pagina() {
        // Two characters of margin, then the limit: a measured 10 gives 12, a measured 100 gives
        // 80.
        for (std::size_t j = 0; j < larguras_.size(); ++j)
            worksheet_set_column(ws_, static_cast<lxw_col_t>(j), static_cast<lxw_col_t>(j),
                                 std::min(larguras_[j] + 2, kLarguraMaxima), nullptr);
        if (primeiraTabela_ >= 0) {
            // The split lies below the given row count: with captions in row 5, the value 6 keeps
            // rows 0 to 5 in view.
            worksheet_freeze_panes(ws_, static_cast<lxw_row_t>(primeiraTabela_ + 1), 0);
            worksheet_repeat_rows(ws_, static_cast<lxw_row_t>(primeiraTabela_),
                                  static_cast<lxw_row_t>(primeiraTabela_));
        }
        // linha_ is the next free row, so the last one used lies before it; the lower limit of 0
        // covers a sheet with nothing written.
        worksheet_print_area(ws_, 0, 0, static_cast<lxw_row_t>(std::max(linha_ - 1, 0)),
                             static_cast<lxw_col_t>(std::max(ultimaColuna_, 0)));
        worksheet_set_landscape(ws_);
        worksheet_set_paper(ws_, 9);  // A4
        // One page wide and, with 0, as many pages tall as the rows need.
        worksheet_fit_to_pages(ws_, 1, 0);
    }

private:
    void texto(int linha, std::size_t coluna, const std::string& s, lxw_format* formato,
               bool mede = true) {
        worksheet_write_string(ws_, static_cast<lxw_row_t>(linha), static_cast<lxw_col_t>(coluna),
                               s.c_str(), formato);
        // The header lines above the content are not measured, or a long entity name would widen
        // the first column for the whole table.
        if (mede && linha >= kLinhasCabecalho) medeColuna(coluna, larguraUtf8(s));
    }

    // The width comes from the caller, since the text Excel will show depends on the format and
    // not on v alone.
    void numero(int linha, std::size_t coluna, double v, lxw_format* formato, std::size_t largura) {
        worksheet_write_number(ws_, static_cast<lxw_row_t>(linha), static_cast<lxw_col_t>(coluna),
                               v, formato);
        medeColuna(coluna, largura);
    }

    void celula(int linha, std::size_t coluna, const rowset::Cell& c, TipoColuna tipo,
                bool titulo) {
        // No cell is written for a null, which keeps an absent amount apart from a zero.
        if (c.isNull()) return;
        switch (tipo) {
        case TipoColuna::Valor:
            // A caption row has its amount columns empty, so the bold format is reached only by
            // amounts found in text cells.
            numero(linha, coluna, c.asDouble(), titulo ? f_.valorNegrito : f_.valor,
                   larguraUtf8(statements::formataValorBR(c.asDouble())));
            break;
        case TipoColuna::Percentual:
            // The value is held in percent and the format expects a fraction: 21.87 is written as
            // 0.2187. The 2 added to the width leaves room for the percent sign.
            numero(linha, coluna, c.asDouble() / 100.0,
                   titulo ? f_.percentualNegrito : f_.percentual,
                   larguraUtf8(statements::formataValorBR(c.asDouble())) + 2);
            break;
        case TipoColuna::Inteiro:
            numero(linha, coluna, c.asInteger(), f_.inteiro,
                   larguraUtf8(std::to_string(c.asInteger())));
            break;
        case TipoColuna::Texto:
            // Text that reads as an amount goes through celula again as a number: "21,87 %"
            // becomes 21.87 as Percentual. The second call gets a numeric type, so it goes no
            // deeper.
            if (const auto v = valorDeTexto(c.asString()))
                celula(linha, coluna, rowset::Cell(v->first),
                       v->second ? TipoColuna::Percentual : TipoColuna::Valor, titulo);
            else if (!c.asString().empty())
                texto(linha, coluna, c.asString(), titulo ? f_.negrito : nullptr);
            break;
        }
    }

    void medeColuna(std::size_t coluna, std::size_t largura) {
        // New columns start at 8, including those skipped on the way to this one, so none ends up
        // narrower than that.
        if (larguras_.size() <= coluna) larguras_.resize(coluna + 1, 8);
        larguras_[coluna] = std::max(larguras_[coluna], static_cast<double>(largura));
    }

    lxw_worksheet* ws_;
    const Formatos& f_;
    int linha_ = 0;
    int primeiraTabela_ = -1;
    int ultimaColuna_ = 0;
    std::vector<double> larguras_;
};

// Sheet names are unique and at most 31 characters.
std::string nomeFolha(const std::string& quadro, std::set<std::string>& usados) {
    // A suffix such as " (2)" has 4 characters, and 27 + 4 = 31. A repeated "X" becomes "X (2)",
    // the next one "X (3)".
    std::string base = quadro.substr(0, 27);
    std::string nome = base;
    for (int n = 2; usados.count(nome); ++n) nome = base + " (" + std::to_string(n) + ")";
    usados.insert(nome);
    return nome;
}

// What went wrong, for the user; the library's own English text follows as the detail.
std::string causaDaBiblioteca(lxw_error erro) {
    std::string causa;
    switch (erro) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED: causa = "memória insuficiente"; break;
    case LXW_ERROR_CREATING_XLSX_FILE:
        causa = "o arquivo não pôde ser criado (permissão negada ou pasta inexistente)";
        break;
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
        causa = "os arquivos temporários da planilha não puderam ser gravados";
        break;
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE: causa = "a gravação falhou (disco cheio ou sem permissão)"; break;
    default: causa = "erro ao montar a planilha"; break;
    }
    return causa + " (detalhe: " + lxw_strerror(erro) + ")";
}

// Closes (writes) the workbook. The library also prints its errors on the standard error
// stream, in English and on several lines; they are kept off the user's screen, the caller
// reports them in Portuguese.
lxw_error fechaPlanilha(lxw_workbook* wb) {
#ifdef __GLIBC__
    // If the null device cannot be opened, stderr is left alone and the messages simply appear.
    // stderr is put back before nulo is closed, so it is not left pointing at a closed stream.
    FILE* nulo = std::fopen("/dev/null", "w");
    FILE* anterior = stderr;
    if (nulo) stderr = nulo;  // glibc's stderr is a plain variable (std::cerr keeps its own)
    const lxw_error erro = workbook_close(wb);
    stderr = anterior;
    if (nulo) std::fclose(nulo);
    return erro;
#else
    return workbook_close(wb);
#endif
}

// A private temporary file, removed when the object goes.
class ArquivoTemporario {
public:
    ArquivoTemporario() {
        std::error_code erro;
        std::string modelo =
            (std::filesystem::temp_directory_path(erro) / "edumetra-planilha-XXXXXX").string();
        // mkstemp creates the file and writes the final name over the X's, hence the modifiable
        // string. The descriptor is closed at once because the library opens the file by its name.
        const int fd = erro ? -1 : ::mkstemp(modelo.data());
        if (fd < 0)
            throw std::runtime_error("Não foi possível criar o arquivo temporário da planilha.");
        ::close(fd);
        caminho_ = modelo;
        core::registraTemporario(caminho_);
    }
    ~ArquivoTemporario() {
        std::error_code erro;
        // The form with an error code does not throw on a failed removal, which must not escape a
        // destructor. The name stays registered until the removal has been tried.
        std::filesystem::remove(caminho_, erro);
        core::retiraTemporario(caminho_);
    }
    // A copy would remove the same file a second time, possibly while the other object still uses
    // it.
    ArquivoTemporario(const ArquivoTemporario&) = delete;
    ArquivoTemporario& operator=(const ArquivoTemporario&) = delete;
    const std::filesystem::path& caminho() const { return caminho_; }

private:
    std::filesystem::path caminho_;
};

std::string leArquivo(const std::filesystem::path& arquivo) {
    std::ifstream entrada(arquivo, std::ios::binary);
    std::ostringstream bytes;
    bytes << entrada.rdbuf();
    // Catches a file that could not be opened: the stream has then failed without reaching its
    // end.
    if (!entrada && !entrada.eof())
        throw std::runtime_error("Não foi possível ler a planilha gerada.");
    return bytes.str();
}

void preencheFolhas(lxw_workbook* wb, const std::vector<const ResultadoQuadro*>& quadros,
                    const std::string& entidade) {
    const Formatos formatos(wb);
    std::set<std::string> usados;
    for (const ResultadoQuadro* r : quadros) {
        lxw_worksheet* ws = workbook_add_worksheet(wb, nomeFolha(r->quadro, usados).c_str());
        // The library returns null for a name Excel does not allow, such as one containing a slash
        // or square brackets.
        if (!ws) throw std::runtime_error("Nome de folha inválido na planilha: " + r->quadro + ".");
        Folha folha(ws, formatos);
        folha.cabecalho(*r, entidade);
        for (const auto& conjunto : r->conjuntos) folha.conjunto(conjunto);
        folha.labels(r->labels);
        folha.pagina();
    }
}

// The workbook's bytes. The library writes only to a file, so it goes to a private temporary
// file first; the output itself is then written the way every output is.
std::string bytesDaPlanilha(const std::vector<const ResultadoQuadro*>& quadros,
                            const std::string& entidade) {
    // Declared before the workbook so that the file outlasts its closing; it is removed on return,
    // once the bytes are in memory, and also when something throws.
    const ArquivoTemporario temporario;
    lxw_workbook* wb = workbook_new(temporario.caminho().string().c_str());
    if (!wb) throw std::runtime_error("Não foi possível criar a planilha.");
    try {
        preencheFolhas(wb, quadros, entidade);
    } catch (...) {
        // Closing is also what frees the workbook, so it is done on failure too. Its error code is
        // dropped in favour of the exception that led here.
        fechaPlanilha(wb);
        throw;
    }
    // The file is put together only on closing, so a full disk shows up here and not while the
    // cells are filled.
    const lxw_error erro = fechaPlanilha(wb);
    if (erro != LXW_NO_ERROR)
        throw core::ErroUsuario("Não foi possível gerar a planilha: " + causaDaBiblioteca(erro) +
                                ".");
    return leArquivo(temporario.caminho());
}

}  // namespace

void gravaPlanilha(const std::string& caminho, const std::vector<const ResultadoQuadro*>& quadros,
                   const std::string& entidade) {
    namespace fs = std::filesystem;
    const fs::path destino = core::caminhoFs(caminho);
    std::error_code erroPasta;
    // A bare file name has an empty parent path and means the current folder, so it passes.
    // Checking first reports a wrong folder before any sheet is built.
    if (!destino.parent_path().empty() && !fs::is_directory(destino.parent_path(), erroPasta))
        throw core::ErroUsuario("Não foi possível gravar a planilha " +
                                core::TextoResumido(caminho, 200) + ": a pasta não existe.");
    // All the bytes are ready before the destination is touched, so a failure while building
    // leaves an existing file as it was.
    const std::string bytes = bytesDaPlanilha(quadros, entidade);
    try {
        core::gravarSaida(destino, bytes);
    } catch (const fs::filesystem_error& e) {
        throw core::ErroUsuario("Não foi possível gravar a planilha " +
                                core::TextoResumido(caminho, 200) + ": " +
                                core::DescricaoErroSistema(e.code().value()) + ".");
    }
}

}  // namespace edumetra::exports
