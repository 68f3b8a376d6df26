#pragma once
// The fiscal year read from the entity register or NUVA.INI, refused when it cannot be a
// year of this suite's databases (a text such as " 24" would otherwise date a statement
// 01/01/0024).

#include <string>

namespace edumetra::core {

inline constexpr int kExercicioMinimo = 1990;
inline constexpr int kExercicioMaximo = 2100;

bool ExercicioPlausivel(int ano);

// The year written in `texto` (blanks around it allowed). Throws ErroUsuario naming
// `origem` (for example "CADCLI.MEXER") when it is not a whole number or lies outside
// kExercicioMinimo..kExercicioMaximo.
int LerExercicio(const std::string& texto, const std::string& origem);

}  // namespace edumetra::core
