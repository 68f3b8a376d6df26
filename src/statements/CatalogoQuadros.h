#pragma once
// The statement list: every entry with its texts and its computation. The
// command line, the report modules, the drill-down, the checks, the statement list window and
// the help read it; adding a statement means adding its line here and a report module that
// registers itself against the entry (reports/Modulos.h).

#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Connection.h"
#include "statements/ContextoCalculo.h"
#include "statements/ResultadoQuadro.h"
#include "statements/SomasDiario.h"

namespace edumetra::statements {

struct QuadroCatalogo {
    std::string entrada;        // "5.1": the statement's number on the command line
    std::string numero;         // "05.1": first column of the statement list
    std::string quadro;         // "QUADRO 5.1": the list entry
    std::string demonstrativo;  // "DESPESAS COM RECURSOS DO FUNDEF": second column of the list
    std::string titulo;         // heading of the computed statement (text and JSON exports)
    std::string tituloDialogo;  // title of the period dialog, lines separated by "\n"
    std::string classe;         // "TEnsinoQ51": the class that computes it
    std::string anexo;          // "Anexo V.1": the annex label of the printed header
    std::vector<std::string> conjuntos;  // row sets of the result, in order
    // The computation (the class's Calcula): fills the result's row sets, which calculaQuadro
    // creates empty under the names above, in their order.
    void (*calcula)(ContextoCalculo& contexto, ResultadoQuadro& resultado) = nullptr;
    // The columns of the ledger's sums its computation reads, embedded statements included.
    somas::Colunas colunas;

    // The keys of its publication: "QUADRO 5.1_ENSINO" and "QUADRO 5.1 - DESPESAS COM ...".
    std::string sigla() const { return quadro + "_ENSINO"; }
    std::string tituloPublicacao() const { return quadro + " - " + demonstrativo; }
};

// The entries in list order.
const std::vector<QuadroCatalogo>& CatalogoQuadros();
// The entry of a number ("5.1") or of a list text ("QUADRO 5.1"); nullptr when none.
const QuadroCatalogo* quadroCatalogo(std::string_view entradaOuQuadro);
// The entries' numbers in list order ("1", ..., "5.1", ..., "8"), and whether one is listed.
const std::vector<std::string>& entradasQuadros();
bool entradaConhecida(std::string_view entrada);
// "1, 2, 3, 4, 5, 5.1, 6, 7 ou 8", for messages and help; with `ultima` ("todos") that word
// closes the list: "1, 2, ..., 8 ou todos".
std::string entradasPorExtenso(const std::string& ultima = {});

// The columns of the ledger's sums the entries read (each an entry number); every column
// when one is not on the list.
somas::Colunas colunasEntradas(const std::vector<std::string>& entradas);

// Computes the entry in the context; the result carries the entry's list text and title.
ResultadoQuadro calculaQuadro(const QuadroCatalogo& quadro, ContextoCalculo& contexto);

}  // namespace edumetra::statements
