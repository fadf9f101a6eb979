#!/usr/bin/env python3
# unity_batches.py — splits a library's sources into batches that compile as one translation unit
# each (ZV_UNITY) without changing what any of them means.
#
#   unity_batches.py <batch size> <file listing the sources, one a line> <grouping to write>
#   unity_batches.py --check <batch size> <sources> <grouping> <stamp to touch when it fails>
#
# The grouping has one line per source, "<batch number> <path>", or "- <path>" for a source that
# compiles alone. Two sources share a batch only when
#   - no name one of them keeps to itself at namespace scope (in an anonymous namespace, static,
#     a constant, a macro) is declared or used unqualified by the other: helpers of the same name
#     never meet, and no call finds another file's helper among its overloads;
#   - they leak nothing into what follows them (a using-directive or using-declaration at
#     namespace scope, a macro still defined at their end, a pragma), or leak the very same: a
#     batch's leaking sources come last;
#   - neither defines a macro before an #include (the header may already have been read without it).
# Names both declare with external linkage are the overloads their headers declare anyway (two
# definitions of one are a link error in any build). Aliases of types and namespaces are left
# out: one that meets another of the same name denotes the same, or the compiler says so.
import os
import re
import sys

KEYWORDS = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
co_return co_yield decltype default delete do double dynamic_cast else enum explicit export
extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq
nullptr operator or or_eq private protected public register reinterpret_cast requires return
short signed sizeof static static_assert static_cast struct switch template this thread_local
throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while
xor xor_eq final override
""".split())

IDENT = re.compile(r"[A-Za-z_]\w*")


LEXEMES = re.compile(r"""
    (?P<raw>(?<![\w])(?:u8|u|U|L)?R"(?P<delim>[^()\\\s]{0,16})\(.*?\)(?P=delim)")
  | (?P<line>//[^\n]*)
  | (?P<block>/\*.*?(?:\*/|\Z))
  | (?P<text>(?<![\w])(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*"?)
  | (?P<char>(?<![\w])(?:u8|u|U|L)?'(?:\\.|[^'\\\n])+'?)
  | (?P<directive>^[ \t]*\#(?:\\\n|[^\n])*)
""", re.S | re.M | re.X)


def strip(text):
    """The source without comments, string and character literals (each literal becomes ""),
    and the preprocessor lines apart (returned separately, in order)."""
    directives = []

    def replace(m):
        kind = m.lastgroup if m.lastgroup != "delim" else "raw"
        if kind == "directive":
            line = re.sub(r"\\\n", "", m.group(0))
            line = re.sub(r"/\*.*?\*/", " ", line)
            directives.append((0, line.split("//", 1)[0].strip()))
            return ""
        if kind in ("line", "block"):
            return " "
        return '""'

    return LEXEMES.sub(replace, text), directives


def drop_balanced(s, open_c, close_c):
    out, depth = [], 0
    for ch in s:
        if ch == open_c:
            depth += 1
        elif ch == close_c and depth:
            depth -= 1
        elif not depth:
            out.append(ch)
    return "".join(out)


def declared_name(stmt):
    """The name a namespace-scope declaration introduces, or None (qualified definitions, aliases,
    forward declarations, assertions)."""
    s = re.sub(r"\[\[.*?\]\]", " ", stmt)
    s = re.sub(r"\balignas\s*\(", "(", s)
    s = s.strip()
    while s.startswith("template"):
        k = s.find("<")
        if k < 0:
            return None
        depth, j = 0, k
        while j < len(s):
            if s[j] == "<":
                depth += 1
            elif s[j] == ">":
                depth -= 1
                if depth == 0:
                    break
            j += 1
        s = s[j + 1:].strip()
    if not s or s.startswith(("static_assert", "typedef", "friend")):
        return None
    if re.match(r"using\b|namespace\s+\w+\s*=", s):
        return None  # aliases, of types and of namespaces
    m = re.match(r"(?:struct|class|union|enum(?:\s+(?:class|struct))?)\s+(?:\w+\s+)*?([A-Za-z_]\w*)\s*(?:final\s*)?(?::(?!:)|\{|$)", s)
    if m and not s.endswith(";"):
        return m.group(1), False
    if re.match(r"(?:struct|class|union|enum)\b[^(=]*;$", s):
        return None
    # A function or a variable: the name just before the first "(", "=", "[" or "{" outside <>.
    depth, cut = 0, len(s)
    for j, ch in enumerate(s):
        if ch == "<":
            depth += 1
        elif ch == ">" and depth:
            depth -= 1
        elif depth == 0 and ch in "(=[{;":
            cut = j
            break
    head = s[:cut].rstrip()
    m = re.search(r"(operator\s*(?:\(\)|[^\w\s(]+|\w+)|[A-Za-z_]\w*)\s*$", head)
    if not m:
        return None
    name = m.group(1)
    before = head[:m.start()].rstrip()
    if before.endswith("::") or before.endswith("~"):
        return None
    if name in KEYWORDS:
        return None
    if not before and cut < len(s) and s[cut] == "(":
        return None  # a macro at namespace scope, e.g. a registration: its names come from the macro
    # A constant at namespace scope is the file's own, as if it were static.
    constant = (cut == len(s) or s[cut] != "(") and bool(re.search(r"\b(?:const|constexpr|constinit)\b", before))
    return re.sub(r"\s+", "", name), constant


def scan(path):
    text = open(path, encoding="utf-8", errors="replace").read()
    code, directives = strip(text)
    declared, leaks = set(), set()
    alone = False
    # Macros: defined before an #include means the file compiles alone; still defined at the end
    # leaks into the files after it.
    defined = {}
    seen_define = False
    for _, d in directives:
        m = re.match(r"#\s*(\w+)\s*(\w*)", d)
        if not m:
            continue
        kind, name = m.group(1), m.group(2)
        if kind == "define":
            defined[name] = True
            seen_define = True
        elif kind == "undef":
            if defined.pop(name, None) is None:
                leaks.add(path)
        elif kind in ("include", "import") and defined:
            alone = True
        elif kind == "pragma" and name not in ("once",):
            leaks.add(path)
    if defined:
        leaks.add(path)
        declared |= set(defined)
        macros = set(defined)
    else:
        macros = set()
    # The file's own namespace, as the sources name it: lists_test in ListsTest.cpp.
    stem = os.path.splitext(os.path.basename(path))[0]
    own = re.sub(r"[^a-z0-9_]", "_", re.sub(r"(?<!^)(?=[A-Z][a-z])", "_", stem).lower().replace("__", "_"))
    # Namespace-scope declarations, tracked through the braces.
    stack = []  # the namespace's name ("" when anonymous) for a namespace or extern "C" brace, None for any other
    local = set()
    stmt = []
    used = set()
    tokens = re.finditer(r"[A-Za-z_]\w*|::|->|[{};]|\s+|[^\w\s{};:.>-]+|.", code, re.S)
    prev = ""
    for t in tokens:
        tok = t.group(0)
        if tok.isspace():
            if stmt:
                stmt.append(" ")
            continue
        at_ns = None not in stack
        in_anon = "" in stack
        if IDENT.fullmatch(tok) and tok not in KEYWORDS and prev not in (".", "->", "::"):
            used.add(tok)
        if tok == "{":
            if at_ns:
                head = "".join(stmt).strip()
                is_ns = bool(re.match(r"(?:inline\s+)?namespace\b[\w\s:]*$", head)) or bool(re.match(r'extern\s*""\s*$', head))
                if not is_ns:
                    found = declared_name(head)
                    if found:
                        declared.add(found[0])
                        if in_anon or found[1] or re.match(r"(?:\[\[.*?\]\]\s*)*(?:template\s*<.*>\s*)?(?:\w+\s+)*?static\b", head):
                            local.add(found[0])
                    stack.append(None)
                else:
                    stack.append(re.sub(r"^(?:inline\s+)?namespace\s*|\s+", "", head))
                stmt = []
            else:
                stack.append(None)
        elif tok == "}":
            if stack:
                stack.pop()
            if None not in stack:
                stmt = []
        elif tok == ";":
            if at_ns:
                head = "".join(stmt).strip()
                if re.match(r"using\s+namespace\b", head) or (re.match(r"using\b", head) and "=" not in head):
                    # Inside the file's own namespace (named after the file) it reaches no other file.
                    if own not in "::".join(stack).split("::"):
                        leaks.add("::".join(stack) + " " + re.sub(r"\s+", " ", head))
                else:
                    found = declared_name(head + ";")
                    if found:
                        declared.add(found[0])
                        if in_anon or found[1] or re.match(r"(?:\[\[.*?\]\]\s*)*(?:\w+\s+)*?static\b", head):
                            local.add(found[0])
                stmt = []
        elif at_ns:
            stmt.append(tok)
        if not tok.isspace():
            prev = tok
    return {"declared": declared, "local": local | macros, "used": used, "leaks": leaks, "alone": alone}


def fits(b, f, size):
    if len(b["files"]) >= size or (b["leaks"] is not None and b["leaks"] != f["leaks"]):
        return False
    return not (f["local"] & (b["declared"] | b["used"]) or (f["declared"] | f["used"]) & b["local"])


def add(b, p, f):
    b["files"].append(p)
    for key in ("declared", "local", "used"):
        b[key] |= f[key]
    if f["leaks"]:
        b["leaks"] = f["leaks"]


def new_batch():
    # A batch: its files, the names they declare (all, and file-local), the names they use, and
    # what its last files leak (then only files that leak the very same may follow).
    return {"files": [], "declared": set(), "local": set(), "used": set(), "leaks": None}


def group(size, sources, info):
    batches = []
    for p in sources:
        if p not in info or info[p]["alone"]:
            continue
        b = next((b for b in batches if fits(b, info[p], size)), None)
        if b is None:
            b = new_batch()
            batches.append(b)
        add(b, p, info[p])
    result = {p: "-" for p in sources}
    for number, b in enumerate(x for x in batches if len(x["files"]) > 1):
        for p in b["files"]:
            result[p] = str(number)
    return "".join("%s %s\n" % (result[p], p) for p in sources)


def still_holds(size, sources, info, grouping):
    """Whether a grouping written earlier is still sound for the sources as they are now."""
    listed = [line.split(" ", 1) for line in grouping.splitlines() if line]
    if sorted(p for _, p in listed) != sorted(sources):
        return False
    batches = {}
    for number, p in listed:
        if number == "-":
            continue
        if p not in info or info[p]["alone"]:
            return False
        b = batches.setdefault(number, new_batch())
        if not fits(b, info[p], size):
            return False
        add(b, p, info[p])
    return True


def main():
    args = sys.argv[1:]
    check = args[:1] == ["--check"]
    if check:
        args = args[1:]
    size = int(args[0])
    sources = [l.strip() for l in open(args[1]) if l.strip()]
    info = {p: scan(p) for p in sources if p.endswith((".cpp", ".cc", ".cxx", ".c"))}
    if not check:
        with open(args[2], "w") as out:
            out.write(group(size, sources, info))
        return 0
    # --check <size> <sources> <grouping> <stamp>: run by the build when a source changed. A
    # grouping that no longer holds touches the stamp, which makes the next build configure again.
    with open(args[2]) as f:
        grouping = f.read()
    if still_holds(size, sources, info, grouping):
        return 0
    os.utime(args[3])
    sys.stderr.write("unity_batches: a change in %s's sources means they group differently: "
                     "CMake groups them again on the next build\n" % os.path.basename(args[1]).replace("_unity_sources.txt", ""))
    return 1


if __name__ == "__main__":
    sys.exit(main())
