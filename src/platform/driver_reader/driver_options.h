#pragma once
// A driver's options as CUPS's library reads them, with what each choice
// does to the sheet as drawn, judged from the code it sends: every choice of
// a job's option, and of an installable one whose code changes the sheet,
// which makes it a job's (the other installable options describe the
// printer and change nothing); for the driver reader, and for the bench
// that looks over every driver's options without a server.
#include <cups/ppd.h>
#include <strings.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/sheet_change.h"

// An option of the driver, whether it describes the printer's installable
// parts rather than a job, and what each of its choices does.
struct ListedOption {
    const ppd_option_t* option;
    bool installable;
    std::vector<SheetChange> does{};
};

// The options as `lpoptions -l` lists them: group by group, each group's
// own options before its subgroups'. Walked by index: libcups's own option
// cursor (ppdFirstOption, ppdNextOption) is moved by every lookup and every
// mark, which a driver defining an option twice sends back to the first
// definition.
inline void CollectOptions(const ppd_group_t& group, bool installable, std::vector<ListedOption>& options) {
    installable = installable || strcasecmp(group.name, "InstallableOptions") == 0;
    for (int i = 0; i < group.num_options; ++i) options.push_back({&group.options[i], installable});
    for (int i = 0; i < group.num_subgroups; ++i) CollectOptions(group.subgroups[i], installable, options);
}

// The code a choice sends: its own, or for a Foomatic driver, whose choice
// only names its setting in a comment, the setting its filter sends; a
// setting made of other options' settings ("JCLDuplex=None GSDuplex=None")
// sends theirs.
inline std::string CodeSent(ppd_file_t* ppd, const ppd_option_t& option, const ppd_choice_t& choice) {
    const char* code = choice.code ? choice.code : "";
    if (!std::strstr(code, "FoomaticRIPOptionSetting:")) return code;
    const auto setting = [&](const std::string& name) { return ppdFindAttr(ppd, "FoomaticRIPOptionSetting", name.c_str()); };
    const ppd_attr_t* own = setting(std::string(option.keyword) + "=" + choice.choice);
    const std::string value = own && own->value ? own->value : "";
    std::string sent;
    for (std::size_t at = 0, begin; (begin = value.find_first_not_of(" \t\r\n", at)) != std::string::npos;) {
        at = value.find_first_of(" \t\r\n", begin);
        const ppd_attr_t* part = setting(value.substr(begin, at == std::string::npos ? at : at - begin));
        if (!part) return code + std::string("\n") + value;
        sent += std::string(part->value ? part->value : "") + "\n";
    }
    return code + std::string("\n") + sent;
}

// What each choice of each option does, judged over the driver's options
// together (a choice may do what another option's code does only where it
// is chosen). An option is judged by its code wherever its vendor grouped
// it: one among the installable parts with a choice whose code changes the
// sheet is a job's all the same, since a job's choice of it prints (HP's
// HPPaperPolicy fits every page to Letter); the others describe the printer
// and stay installable, their choices doing nothing (a duplex unit's
// Installed sets no sides, whatever its name says).
inline void JudgeOptions(ppd_file_t* ppd, std::vector<ListedOption>& options) {
    std::vector<OptionCode> codes;
    for (const ListedOption& listed : options) {
        OptionCode& code = codes.emplace_back();
        code.keyword = listed.option->keyword;
        for (int i = 0; i < listed.option->num_choices; ++i)
            code.choices.push_back({listed.option->choices[i].choice, CodeSent(ppd, *listed.option, listed.option->choices[i])});
    }
    std::vector<std::vector<SheetChange>> does = WhatTheChoicesDo(codes);
    for (std::size_t o = 0; o < options.size(); ++o) {
        ListedOption& listed = options[o];
        listed.does = std::move(does[o]);
        if (!listed.installable) continue;
        bool codeChangesTheSheet = false;
        for (std::size_t c = 0; c < listed.does.size(); ++c)
            codeChangesTheSheet = codeChangesTheSheet ||
                                  (!listed.does[c].LeavesTheSheet() && !SqueezedCode(codes[o].choices[c].code).empty());
        if (codeChangesTheSheet) listed.installable = false;
        else listed.does.assign(listed.does.size(), SheetChange{});
    }
}
