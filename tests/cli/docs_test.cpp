// What the README and the manual page tell a user, held against the program.
#include <cstddef>
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "info/unit_name.h"
#include "support/files.h"
#include "support/process.h"

namespace {

// The documents are read from the source tree when the test runs, so the text checked is the one
// that stands there and not an installed copy.
const std::string SourceDir = SAVEMORPH_SOURCE_DIR;

std::string text_of(const std::string& path)
{
    const Bytes bytes = read_file(path);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

TEST(Docs, EverySaveTheExamplesWriteHasANameTheUnitOffers)
{
    // Any name with an S## extension; file.s01 is the placeholder of the synopsis.
    const std::regex save_name(R"([A-Za-z0-9_/.\\-]*[A-Za-z0-9_-]\.[sS][0-9][0-9]\b)");
    for (const char* doc : {"README.md", "docs/info.md", "docs/resume-rom.md", "docs/picture.md", "docs/messages.md",
                            "docs/formats.md", "man/savemorph.1.in"}) {
        const std::string text = text_of(SourceDir + "/" + doc);
        int seen = 0;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), save_name); it != std::sregex_iterator(); ++it) {
            const std::string name = it->str();
            // The length is tested first because size() - 8 would wrap around for a shorter name
            // such as "a.s01", and compare would throw. Looking at the end alone also skips the
            // placeholder behind a folder.
            if (name.size() >= 8 && name.compare(name.size() - 8, 8, "file.s01") == 0) {
                continue;
            }
            ++seen;
            EXPECT_TRUE(fits_unit_name(name.c_str())) << doc << ": " << name;
        }
        // A document in which the pattern finds nothing would pass without one check. The
        // placeholder is not counted, so each document needs at least one real example.
        EXPECT_GT(seen, 0) << doc;
    }
}

TEST(Docs, TheVersionIsTheNewestOneTheNewsNames)
{
    const std::string news = text_of(SourceDir + "/NEWS.md");
    // The matches point into news, which therefore has to outlive them. The search stops at the
    // first heading that fits, so the newest release must stand above the older ones.
    std::smatch newest;
    // A release is dated; what is still to come stands under a heading of its own.
    ASSERT_TRUE(std::regex_search(news, newest, std::regex(R"(\n## ([0-9]+\.[0-9]+\.[0-9]+) (.*)\n)")));
    const RunResult run = run_program({"--version"});
    EXPECT_EQ(run.output, "savemorph " + newest[1].str() + "\n");
    // The rest of the heading must be a date in parentheses and nothing else, since regex_match
    // has to cover the whole text.
    EXPECT_TRUE(std::regex_match(newest[2].str(), std::regex(R"(\([0-9]{4}-[0-9]{2}-[0-9]{2}\))"))) << newest[0];
}

TEST(Docs, TheManualPagesInformationExampleIsWhatTheProgramPrints)
{
    const std::string demo = SAVEMORPH_DEMO_DIR;
    TempDir dir;
    const std::string save = dir.path("SFDEMO.S01");
    ASSERT_EQ(run_program({demo + "/demo.zst", demo + "/demo.rom", save}).exit_status, 0);
    std::string printed = run_program({"--info", demo + "/demo.zst", demo + "/demo.rom", save}).output;
    // The page shows the files by their names alone.
    for (const std::string& folder : {demo + "/", dir.root + "/"}) {
        // Searches from the start again after each removal until the folder is gone, as the output
        // names several files.
        for (std::size_t at; (at = printed.find(folder)) != std::string::npos;) printed.erase(at, folder.size());
    }
    const std::string page = text_of(SourceDir + "/man/savemorph.1.in");
    const std::string opening = ".nf\nFile:          demo.zst\n";
    const std::size_t start = page.find(opening);
    ASSERT_NE(start, std::string::npos);
    const std::size_t end = page.find("\n.fi\n", start);
    // Skips the four characters of ".nf" and its newline, and keeps the newline that ends the last
    // line. With start 100 and end 150 it takes 150 - 100 - 4 + 1 = 47 characters.
    std::string example = page.substr(start + 4, end - start - 4 + 1);
    // The page writes a hyphen as \-, the roff form of a minus sign, while the program prints a
    // plain one.
    example = std::regex_replace(example, std::regex(R"(\\-)"), "-");
    EXPECT_EQ(example, printed);
}
