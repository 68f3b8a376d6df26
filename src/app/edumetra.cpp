// The desktop program.
#include "ui/Inicializacao.h"

int main(int argc, char** argv) { return edumetra::ui::executaPrograma(argc, argv); }
