#pragma once

// The languages whose dictionaries the build makes and the program ships: the language's code
// (the name of its block list), the FreeDict dictionary it comes from (none for English, which
// comes from WordNet), and the two files made for it in the resource folder's dictionaries/.

namespace qv {

struct BuiltDictionary {
    const char* code;
    bool fromFreeDict;
    const char* fileName;
    const char* databaseName;
};

inline constexpr BuiltDictionary kBuiltDictionaries[] = {
    {"eng", false, "Default Dictionary_Crypto.txt", "Dictionary_English_Crypto.sqlite"},
    {"fra", true, "Dictionary_French_Crypto.txt", "Dictionary_French_Crypto.sqlite"},
    {"deu", true, "Dictionary_German_Crypto.txt", "Dictionary_German_Crypto.sqlite"},
    {"spa", true, "Dictionary_Spanish_Crypto.txt", "Dictionary_Spanish_Crypto.sqlite"},
    {"ita", true, "Dictionary_Italian_Crypto.txt", "Dictionary_Italian_Crypto.sqlite"},
    {"nld", true, "Dictionary_Dutch_Crypto.txt", "Dictionary_Dutch_Crypto.sqlite"},
    {"tur", true, "Dictionary_Turkish_Crypto..txt", "Dictionary_Turkish_Crypto.sqlite"},
    {"por", true, "Dictionary_Portuguese_Crypto.txt", "Dictionary_Portuguese_Crypto.sqlite"},
    {"swe", true, "Dictionary_Swedish_Crypto.txt", "Dictionary_Swedish_Crypto.sqlite"},
    {"pol", true, "Dictionary_Polish_Crypto.txt", "Dictionary_Polish_Crypto.sqlite"},
};

} // namespace qv
