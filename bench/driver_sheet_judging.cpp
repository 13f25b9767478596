// What the reader's judging makes of every choice of every job option of the
// driver descriptions named on standard input, one path a line, read by
// CUPS's library as the reader reads them (without a server): a line
//   choice<TAB>path<TAB>option<TAB>choice<TAB>what it does (empty: nothing)
// for each choice, and
//   left<TAB>path<TAB>option<TAB>words<TAB>every choice:its code, squeezed
// for each option no choice of which the judging takes for a change whose
// keyword or code speaks of a way of laying the sheet out otherwise (the
// words below), so that an option that changes the sheet and that no rule
// knows shows. Built and run by bench/driver_sheet_unjudged.sh.
#include <cups/ppd.h>

#include <iostream>
#include <string>

#include "platform/driver_reader/driver_options.h"
#include "platform/keyword_match.h"

namespace {
// Words of the keywords and the code of options that lay the sheet out
// otherwise, in lower case.
const char* const kLayoutSpeech[] = {"scale", "zoom", "fit", "reduc", "enlarg", "negativ", "invert", "combination",
                                     "layout", "impos", "booklet", "rotat", "orient", "mirror", "nup", "numberup",
                                     "poster", "fold", "duplex", "tumble", "binding", "polic", "shift", "gutter",
                                     "margin", "offset", "position"};

std::string Speaks(const std::string& text) {
    std::string words;
    for (const char* word : kLayoutSpeech)
        if (text.find(word) != std::string::npos) words += (words.empty() ? "" : ",") + std::string(word);
    return words;
}
}  // namespace

int main() {
    std::string path;
    while (std::getline(std::cin, path)) {
        ppd_file_t* ppd = ppdOpenFile(path.c_str());
        if (!ppd) {
            std::cout << "unreadable\t" << path << "\n";
            continue;
        }
        std::vector<ListedOption> options;
        for (int i = 0; i < ppd->num_groups; ++i) CollectOptions(ppd->groups[i], false, options);
        JudgeOptions(ppd, options);
        for (const ListedOption& listed : options) {
            if (listed.installable) continue;
            const ppd_option_t& option = *listed.option;
            bool changes = false;
            std::string codes;
            for (int i = 0; i < option.num_choices; ++i) {
                const std::string words = SheetChangeWords(listed.does[std::size_t(i)]);
                changes = changes || !words.empty();
                std::cout << "choice\t" << path << "\t" << option.keyword << "\t" << option.choices[i].choice << "\t"
                          << words << "\n";
                codes += std::string(" ") + option.choices[i].choice + ":" +
                         SqueezedCode(CodeSent(ppd, option, option.choices[i])).substr(0, 300);
            }
            const std::string speech = Speaks(InLowerCase(option.keyword + codes));
            if (!changes && !speech.empty())
                std::cout << "left\t" << path << "\t" << option.keyword << "\t" << speech << "\t" << codes << "\n";
        }
        ppdClose(ppd);
    }
}
