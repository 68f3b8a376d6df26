#pragma once
// File helpers of the configuration: UTF-8 paths, case-insensitive lookup in a
// folder and atomic replacement of a file.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace edumetra::core {

// A filesystem path from UTF-8 text (the text form every configuration path has here).
std::filesystem::path caminhoFs(std::string_view utf8);

// The file of that name in the folder, matched without regard to letter case
// (the suite writes "NUVA.INI", "nuva.ini" and "Nuva.ini" alike). When no file
// matches, the folder joined with the name as given.
std::filesystem::path localizarArquivo(const std::filesystem::path& pasta, std::string_view nome);

// Replaces the file's contents: the bytes go to a temporary file in the same
// folder, which is flushed to disk and then renamed over the file, so a crash
// leaves either the old or the new file, never half of one. An existing file's
// permissions are kept. Throws std::filesystem::filesystem_error on failure.
void gravarAtomico(const std::filesystem::path& arquivo, std::string_view bytes);

// Replaces several files as one: every file's bytes go to its temporary file first, and only
// when all of them are written and flushed are they renamed into place; a failure (a full
// disk, a folder that cannot be written) leaves every target as it was and no temporary file.
// Throws std::filesystem::filesystem_error on failure.
void gravarVariosAtomico(
    const std::vector<std::pair<std::filesystem::path, std::string>>& arquivos);

// The file a symbolic link finally names (relative links read from the link's folder, at
// most 16 levels); any other path as it is. The link may name a file that does not exist yet.
std::filesystem::path destinoDoLink(const std::filesystem::path& arquivo);

// The permissions a program creating a new file would give it: read and write for all,
// less the process's umask.
std::filesystem::perms permissoesNovoArquivo();

// Writes an output file: a device or pipe (/dev/null, /dev/stdout, a FIFO) in place, any
// other path through gravarAtomico (a new file honours the umask; an existing one keeps its
// permissions). Every output of the program goes through here, so this is where an output
// over a file the run reads (the database, NUVA.INI, the credentials) is refused, with
// ErroUsuario. Otherwise throws std::filesystem::filesystem_error carrying the system's error
// code.
void gravarSaida(const std::filesystem::path& arquivo, std::string_view bytes);

// Copies the file to a destination that must not exist yet, never overwriting it
// and never leaving a partial copy under the destination name. Answers false when
// the destination exists or the copy fails.
bool copiarSemSobrescrever(const std::filesystem::path& origem,
                           const std::filesystem::path& destino);

}  // namespace edumetra::core
