#pragma once

#include <string>
#include <string_view>
#include <vector>

// Prepares Arabic for Text, which sets characters in the order given and does not join letters.
namespace tilenook::Utilities {

bool IsArabicString(std::string_view text);
// Arabic-Indic digits become ASCII ones.
std::string ParseArabicToNumber(std::string_view text);

// For plain text. Text without Arabic comes back unchanged from both.
std::string TryFixArabicText(std::string_view text);
// For phrases: also mirrors brackets, and keeps tags, "{0}" and "[PLAYER]" whole.
std::string GetTranslationTextAfterArabicCheck(std::string_view text);

std::string Reverse(std::string_view text);
// Tags stay readable, and each pair still opens before it closes.
std::string ReverseEachLine(std::string_view text);

// A tag is a run from "<" to the next ">".
bool IsContainHtmlTag(std::string_view text);
std::vector<std::string> GetHtmlTags(std::string_view text);
// The n-th tag becomes the n-th replacement; tags beyond the list stay.
std::string ReplaceHtmlTags(std::string_view text, const std::vector<std::string>& replacements);

}  // namespace tilenook::Utilities
