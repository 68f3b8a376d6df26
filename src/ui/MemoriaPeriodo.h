#pragma once
// The last period and unit chosen in the period dialog, offered again by the next dialog: kept
// for the rest of the session and, across runs, in the user's own configuration file
// (EDUMETRA_USUARIO.INI in the per-user folder of NUVA.INI when APPDATA is set, else the
// platform's per-user configuration folder), section [PERIODO].

#include <optional>

#include <QDate>
#include <QString>

#include "core/Ambiente.h"

namespace edumetra::ui {

struct EscolhaPeriodo {
    int trimestre = -1;  // index in the quarter list; -1 for dates typed without a quarter
    QDate inicio, fim;
    int unidade = 0;  // 0 for "R$1", 1 for "R$1000"
    bool operator==(const EscolhaPeriodo&) const = default;
};

// The file the choice is kept in across runs.
QString arquivoPreferenciasUsuario(const core::Ambiente& ambiente);

// The last choice of this session, else the one kept in the user's file; nothing when there is
// none or the file holds no valid one.
std::optional<EscolhaPeriodo> ultimoPeriodo(const core::Ambiente& ambiente);

// Keeps the choice for the session and writes it to the user's file (a file that cannot be
// written only loses the memory across runs).
void guardaPeriodo(const core::Ambiente& ambiente, const EscolhaPeriodo& escolha);

// Forgets the session's choice (tests; the file stays).
void esqueceUltimoPeriodoDaSessao();

}  // namespace edumetra::ui
