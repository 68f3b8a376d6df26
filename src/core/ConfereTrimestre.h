#pragma once
// The date check before a quarter's report is published.

#include <string>

namespace edumetra::core {

inline constexpr const char* kMensagemTrimestreDivergente =
    "Atenção!\nO relatório não será publicado no Portal Transparência Web.\n"
    "As datas informadas não estão em acordo com o trimestre selecionado.";

// The quarters as the period dialog lists them; the chosen text is the publication's period.
inline constexpr const char* kTextosTrimestre[] = {
    "1 - Janeiro - Fevereiro - Março",
    "2 - Abril - Maio - Junho",
    "3 - Julho -  Agosto - Setembro",
    "4 - Outubro - Novembro - Dezembro",
};

// Whether the start and end texts ("dd/mm/yyyy") are exactly the quarter named by the first
// character of `trimestre` ("1" to "4") in fiscal year `ano`.
bool TrimestreConfere(const std::string& trimestre, const std::string& inicio,
                      const std::string& fim, const std::string& ano);

// The same check with the entity's fiscal year (Tdm::ExercicioDaEntidade: the configuration's
// year when the register leaves it out; ErroUsuario when it is not a year); when it fails,
// shows the "Atenção!" message and answers false.
bool ConfereTrimestre(const std::string& trimestre, const std::string& inicio,
                      const std::string& fim);

}  // namespace edumetra::core
