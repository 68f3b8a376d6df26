#pragma once
// The program's name and the fiscal year of its statement layouts.

namespace edumetra::ui {

inline constexpr const char* kNomePrograma = "Edumetra";
inline constexpr int kAnoPrograma = 2024;

}  // namespace edumetra::ui
