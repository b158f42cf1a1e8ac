// No formula of a program may join two literals before a quantity enters: C++ would
// compute `0.001f * 6.28f` in single precision and `1 / 2` as an integer, where the
// programs evaluate the whole expression in extended precision. This test reads
// every program source and names each such join.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The line is the one on which the token starts, or on which it ends for a raw string, counted
// from 1. String, character and raw string literals all become the Word `""`, so digits inside
// them can't pass for a literal of a formula.
struct Token {
  enum Kind { Number, Word, Punct } kind;
  std::string text;
  int line;
};

// The source without comments and string or character literals, as tokens.
std::vector<Token> tokens(const std::string& src) {
  std::vector<Token> out;
  int line = 1;
  for (std::size_t i = 0; i < src.size();) {
    const char c = src[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (src.compare(i, 2, "//") == 0) {
      while (i < src.size() && src[i] != '\n') ++i;
    } else if (src.compare(i, 2, "/*") == 0) {
      const std::size_t end = src.find("*/", i + 2);
      // Line breaks inside a block comment still count, so that the lines reported for later
      // tokens stay right. An unclosed comment has `end` at npos, and the min stops the loop at
      // the end of the source.
      for (std::size_t k = i; k < std::min(end, src.size()); ++k) line += src[k] == '\n';
      i = end == std::string::npos ? src.size() : end + 2;
    } else if (src.compare(i, 3, "R\"(") == 0) {
      const std::size_t end = src.find(")\"", i + 3);
      for (std::size_t k = i; k < std::min(end, src.size()); ++k) line += src[k] == '\n';
      i = end == std::string::npos ? src.size() : end + 2;
      out.push_back({Token::Word, "\"\"", line});
    } else if (c == '"' || c == '\'') {
      std::size_t k = i + 1;
      while (k < src.size() && src[k] != c) k += src[k] == '\\' ? 2 : 1;
      i = k + 1;
      out.push_back({Token::Word, "\"\"", line});
    } else if (std::isdigit(static_cast<unsigned char>(c)) ||
               (c == '.' && i + 1 < src.size() && std::isdigit(static_cast<unsigned char>(src[i + 1])))) {
      std::size_t k = i;
      // Suffixes, hex digits and digit separators belong to the number. A sign does so right after
      // an e or E, which keeps 1E-3f one token, while `2-3` gives three.
      while (k < src.size() && (std::isalnum(static_cast<unsigned char>(src[k])) || src[k] == '.' || src[k] == '\'' ||
                                ((src[k] == '-' || src[k] == '+') && (src[k - 1] == 'e' || src[k - 1] == 'E'))))
        ++k;
      out.push_back({Token::Number, src.substr(i, k - i), line});
      i = k;
    } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      std::size_t k = i;
      while (k < src.size() && (std::isalnum(static_cast<unsigned char>(src[k])) || src[k] == '_')) ++k;
      out.push_back({Token::Word, src.substr(i, k - i), line});
      i = k;
    } else {
      // Each punctuation character is a token of its own, so isOp can compare single characters.
      out.push_back({Token::Punct, std::string(1, c), line});
      ++i;
    }
  }
  return out;
}

// Tells whether C++ gives the literal a floating type, by its point, exponent or f suffix. Hex
// numbers are sorted out first, because their digits e and f would look like an exponent or a
// suffix.
bool isFloating(const std::string& number) {
  if (number.rfind("0x", 0) == 0 || number.rfind("0X", 0) == 0) return false;
  return number.find_first_of(".eEfF") != std::string::npos;
}

bool isOp(const Token& t, const char* ops) {
  return t.kind == Token::Punct && std::string(ops).find(t.text) != std::string::npos;
}

// The joins of two literals whose result C++ computes in other than extended precision.
std::vector<std::string> joins(const std::string& src) {
  const std::vector<Token> t = tokens(src);
  std::vector<std::string> found;
  // Writing the bound as i + 2 < size keeps the unsigned arithmetic from wrapping when there are
  // fewer than three tokens.
  for (std::size_t i = 0; i + 2 < t.size(); ++i) {
    if (t[i].kind != Token::Number || !isOp(t[i + 1], "*/+-") || t[i + 2].kind != Token::Number) continue;
    // The left literal must start the operation: after * or / it is the right operand of one.
    if (i > 0) {
      const Token& before = t[i - 1];
      if (before.kind != Token::Punct || before.text == ")" || before.text == "]") continue;
      // In `R * 2 / 3` the 2 has already been multiplied by R when the 3 comes in.
      if (isOp(before, "*/")) continue;
      // `R + 0.5f + 0.25f` adds from the left, so R enters first. In `R + 2 / 3` the division
      // binds tighter and is still reported.
      if (isOp(before, "+-") && isOp(t[i + 1], "+-")) continue;
    }
    // 2 + 3 * x adds the 2 last; 2 + 3 alone does not.
    if (isOp(t[i + 1], "+-") && i + 3 < t.size() && isOp(t[i + 3], "*/")) continue;
    // Whole numbers lose nothing in a sum, difference or product, such as 1000 * 1000. Division
    // does, since 1 / 2 is 0, and so it is reported for integers too.
    const bool exactInInt = !isFloating(t[i].text) && !isFloating(t[i + 2].text) && t[i + 1].text != "/";
    if (exactInInt) continue;
    found.push_back("line " + std::to_string(t[i].line) + ": " + t[i].text + " " + t[i + 1].text + " " +
                    t[i + 2].text);
  }
  return found;
}

// Each line holds a pattern next to its expected number of finds. Anyone changing the rules of
// joins() should add the new pattern here, since the test over the sources shows the finds and not
// what the check overlooks.
TEST(LiteralJoins, TheCheckFindsWhatItIsFor) {
  EXPECT_EQ(joins("X = 0.001f * 6.28f * f * C;").size(), 1u);
  EXPECT_EQ(joins("Z = 1 / 2 * R;").size(), 1u);
  EXPECT_EQ(joins("Z = R + 0.5f + 0.25f;").size(), 0u);
  EXPECT_EQ(joins("Z = R * 2 / 3;").size(), 0u);
  EXPECT_EQ(joins("Z = R + 2 / 3;").size(), 1u);
  EXPECT_EQ(joins("row = 10 + 2 * i; n = 1000 * 1000 * R;").size(), 0u);
  EXPECT_EQ(joins("// 0.5f * 2.5f\nwriteAt(1, 2, \"1.5 * 2\"); X = Real(0.001f) * 6.28f * f;").size(), 0u);
  EXPECT_EQ(joins("X = pow10(-3) * 1.5f; Y = f(2) * 1.5f; Z = 1E-3f - 2;").size(), 1u);
}

// Runs joins() over the .cpp and .h files of the listed folders and collects every find before
// failing once, so a single run shows the whole list. A new program folder has to be added to the
// list by hand.
TEST(LiteralJoins, NoProgramSourceJoinsTwoLiterals) {
  const fs::path root = KAPI_SOURCE_DIR;
  std::ostringstream report;
  int count = 0;
  for (const char* folder : {"frame", "dc_basics", "ac_reactance", "resonant_circuits", "rl_circuits", "rc_circuits",
                             "transformers", "filters_lines", "sources_heating", "outside"}) {
    // A folder that does not exist is passed over, as the directory iterator would throw on it.
    if (!fs::exists(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const fs::path& p = entry.path();
      const std::string name = p.filename().string();
      if (p.extension() != ".cpp" && p.extension() != ".h") continue;
      // Tests write expected values out of literals on purpose, so they and their support code are
      // left out.
      if (name.find("_test") != std::string::npos || p.string().find("test_support") != std::string::npos) continue;
      std::ifstream in(p);
      std::stringstream src;
      src << in.rdbuf();
      for (const std::string& j : joins(src.str())) {
        report << fs::relative(p, root).string() << " " << j << "\n";
        ++count;
      }
    }
  }
  EXPECT_EQ(count, 0) << "write the quantity first, or wrap the first literal in Real(...):\n" << report.str();
}

}  // namespace
