#pragma once
#include <string>
#include <string_view>

namespace edumetra::db {

// Windows-1252 <-> UTF-8. Bytes 0x80-0x9F are the Windows code page's own
// characters (euro sign, curly quotes ...), not Latin-1 control codes.
std::string win1252ToUtf8(std::string_view bytes);
// Characters that Windows-1252 cannot hold become '?'; invalid UTF-8 bytes are taken as Windows-1252.
std::string utf8ToWin1252(std::string_view text);

}  // namespace edumetra::db
