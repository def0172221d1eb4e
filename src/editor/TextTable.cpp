/*
 * Builds the 256-character code-page table once, on first use.
 */
#include "editor/TextTable.h"

#include "core/Windows1250.h"

namespace orvana::editor {

const std::array<QChar, 256>& codePageTable() {
    static const std::array<QChar, 256> table = [] {
        std::array<QChar, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const QString text = Windows1250::decode(&byte, 1);
            // A byte that does not decode to exactly one character is shown as '?'.
            t[static_cast<size_t>(b)] = text.size() == 1 ? text[0] : QChar(u'?');
        }
        return t;
    }();
    return table;
}

}  // namespace orvana::editor
