#include "core/ExercicioPlausivel.h"

#include <charconv>

#include "core/ErroUsuario.h"
#include "core/TextoResumido.h"

namespace edumetra::core {

bool ExercicioPlausivel(int ano) { return ano >= kExercicioMinimo && ano <= kExercicioMaximo; }

int LerExercicio(const std::string& texto, const std::string& origem) {
    const auto inicio = texto.find_first_not_of(' ');
    const auto fim = texto.find_last_not_of(' ');
    int ano = 0;
    bool numero = inicio != std::string::npos;
    if (numero) {
        const auto [resto, erro] =
            std::from_chars(texto.data() + inicio, texto.data() + fim + 1, ano);
        numero = erro == std::errc() && resto == texto.data() + fim + 1;
    }
    if (!numero || fim - inicio + 1 != 4 || !ExercicioPlausivel(ano))
        throw ErroUsuario("Exercício inválido em " + origem + ": \"" + TextoResumido(texto) +
                          "\" (informe o ano com quatro dígitos, de " +
                          std::to_string(kExercicioMinimo) + " a " +
                          std::to_string(kExercicioMaximo) + ").");
    return ano;
}

}  // namespace edumetra::core
