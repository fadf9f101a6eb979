#!/usr/bin/env python3
# test_hooks.py — the hooks that exist for tests (a function whose name ends in "ForTesting") are
# called by tests only. Shipping code may declare and define one; a call anywhere else fails.
#
#   test_hooks.py <tree>          checks the tree's tracked C and C++ sources (every such file
#                                 under it when it is no git checkout); exit status 1, each call
#                                 named as "path:line: ...", when shipping code calls a hook
#   test_hooks.py --self-test     checks the reading below against a table of snippets
#
# Test code is what lies under a folder named "tests" (or "...tests", as "leantests") or
# "testing" (the test-support library). Comments and string literals are not read. A name with a
# type before it ("void resetForTesting()", "static Thing X::makeForTesting() {") is the hook's
# declaration or definition; any other occurrence followed by "(" is a call.
import os
import re
import subprocess
import sys

SOURCE_SUFFIXES = (".c", ".cc", ".cpp", ".cxx", ".h", ".hh", ".hpp", ".inl")
HOOK = re.compile(r"\b(\w+ForTesting)\s*\(")
# A qualifier before the name: "Type::", "ns::Type<Args>::", "::".
QUALIFIERS = re.compile(r"(?:(?:\b\w+\s*(?:<[^<>;{}()]*>)?\s*)?::\s*)+$")
LAST_WORD = re.compile(r"\b(\w+)$")
# Words after which a name is an expression, not a declared name.
EXPRESSION_KEYWORDS = {"return", "co_return", "co_await", "co_yield", "else", "do", "case", "throw", "new", "delete",
                       "sizeof", "not", "and", "or"}
LITERALS_AND_COMMENTS = re.compile(
    r'R"(?P<delim>[^()\\\s]{0,16})\((?:.|\n)*?\)(?P=delim)"'  # raw string
    r'|"(?:\\.|[^"\\\n])*"'                                    # string
    r"|'(?:\\.|[^'\\\n])*'"                                    # character
    r"|//[^\n]*"                                               # line comment
    r"|/\*(?:.|\n)*?\*/")                                      # block comment


def blanked(text):
    """The text with every comment and literal replaced by spaces, its line breaks kept."""
    return LITERALS_AND_COMMENTS.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def calls(text):
    """(line, hook) of each call of a hook in the source text."""
    code = blanked(text)
    found = []
    for match in HOOK.finditer(code):
        before = code[:match.start()].rstrip()
        qualifiers = QUALIFIERS.search(before)
        if qualifiers:
            before = before[:qualifiers.start()].rstrip()
        if before.endswith(".") or before.endswith("->"):
            declared = False
        elif before.endswith((">", "*", "&")):
            declared = not before.endswith(("->", "&&"))
        else:
            word = LAST_WORD.search(before)
            declared = bool(word) and word.group(1) not in EXPRESSION_KEYWORDS
        if not declared:
            found.append((code.count("\n", 0, match.start()) + 1, match.group(1)))
    return found


def is_test_code(path):
    folders = path.replace(os.sep, "/").split("/")[:-1]
    return any(f == "testing" or f.endswith("tests") for f in folders)


def tracked_sources(tree):
    try:
        listed = subprocess.run(["git", "-C", tree, "ls-files", "-z"], check=True, capture_output=True).stdout
        paths = [p for p in listed.decode("utf-8", "replace").split("\0") if p]
    except (OSError, subprocess.CalledProcessError):
        paths = []
        for folder, subfolders, files in os.walk(tree):
            subfolders[:] = [d for d in subfolders if not d.startswith(".") and not d.startswith("build")]
            paths += [os.path.relpath(os.path.join(folder, f), tree) for f in files]
    return sorted(p for p in paths if p.endswith(SOURCE_SUFFIXES))


def check(tree):
    failures = []
    for path in tracked_sources(tree):
        if is_test_code(path):
            continue
        full = os.path.join(tree, path)
        if not os.path.isfile(full):
            continue
        with open(full, encoding="utf-8", errors="replace") as source:
            text = source.read()
        for line, hook in calls(text):
            failures.append(f"{path}:{line}: calls {hook}, a hook for tests, outside the tests")
    for failure in failures:
        print(failure)
    if failures:
        print(f"test_hooks: {len(failures)} call(s) of a hook for tests in shipping code")
        return 1
    print("test_hooks: every hook for tests is called from tests only")
    return 0


# (snippet, the hooks it calls)
SELF_TEST_CASES = [
    ("void resetForTesting();", []),
    ("    static void setProviderForTesting(Provider provider);", []),
    ("void ZVGroupRoles::setProviderForTesting(Provider provider) { provider() = std::move(provider); }", []),
    ("std::shared_ptr<Client> Client::makeForTesting() { return make(); }", []),
    ("static std::shared_ptr<Client> makeForTesting();", []),
    ("const Thing& ns::Outer<int>::thingForTesting() const;", []),
    ("Config::Config() { resetForTesting(); }", ["resetForTesting"]),
    ("    Keychain::resetForTesting();", ["resetForTesting"]),
    ("    sdk::analytics::HitAnalytics::shared().resetForTesting();", ["resetForTesting"]),
    ("    client->resetForTesting();", ["resetForTesting"]),
    ("auto c = VizGraphQLClient::VizGraphQLClient::makeForTesting();", ["makeForTesting"]),
    ("    return Client::makeForTesting();", ["makeForTesting"]),
    ("if (ready) Bundle::setMainPathForTesting(path);", ["setMainPathForTesting"]),
    ("use(a, ::resetForTesting());", ["resetForTesting"]),
    ("// Bundle::setMainPathForTesting(path) is for tests", []),
    ('log("resetForTesting() was called");', []),
    ('auto text = R"(x.resetForTesting();)";', []),
    ("/* call resetForTesting()\n   here */ int x;", []),
]


def self_test():
    wrong = 0
    for snippet, expected in SELF_TEST_CASES:
        got = [hook for _, hook in calls(snippet)]
        if got != expected:
            wrong += 1
            print(f"test_hooks self-test: {snippet!r} read as calling {got}, expected {expected}")
    for path, expected in [("app/features/team/tests/TeamTestSupport.h", True), ("sdk/net/leantests/A.cpp", True),
                           ("sdk/testing/src/Testing.cpp", True), ("app/features/team/group/Roles.cpp", False),
                           ("tests.cpp", False)]:
        if is_test_code(path) != expected:
            wrong += 1
            print(f"test_hooks self-test: {path} taken as {'test' if not expected else 'shipping'} code")
    if wrong:
        print(f"test_hooks self-test: {wrong} case(s) read wrongly")
    else:
        print(f"test_hooks self-test: {len(SELF_TEST_CASES)} snippets and every path read as expected")
    return 1 if wrong else 0


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(self_test())
    if len(sys.argv) != 2:
        print("usage: test_hooks.py <tree> | --self-test", file=sys.stderr)
        sys.exit(2)
    sys.exit(check(sys.argv[1]))
