#!/usr/bin/env python3
"""Every screen walked: lists the screen classes of the application, its frameworks and the
keyboard extension (every class whose bases lead to the sdk's ViewController), reads the classes
the journeys showed (each walk writes them into screens.txt in its picture folder), and fails
naming each screen class that no journey showed and that the list of unwalked screens does not
give with its reason. A base class counts as shown when a class built on it is.

Classes are told apart by their full names, namespaces and enclosing classes included (each
deliverable keeps its own namespace: two frameworks may each have a class of one name, and a
journey showing one of them walks only that one). A base is found as the compiler finds it: in
the declaring scope first, then in each enclosing one, then through the file's using-directives,
then as the one class that ends with its name. An entry of the unwalked list may give a class by
its bare name where only one screen class has that name, and must qualify it where more do.

    screens.py <source root> <journey output folder> <list of unwalked screens>
    screens.py --list <source root>      prints every screen class and where it is declared
    screens.py --self-test               checks how declarations are read
"""
import os
import re
import sys

SCREEN_FOLDERS = ("app", "frameworks", "extensions")
ROOT_CLASS = "sdk::ViewController"
ANONYMOUS = "(anonymous namespace)"

# Comments, raw strings, strings and character literals, read left to right so that each hides
# what looks like code inside the others ("http://", '{').
LITERAL = re.compile(
    r"""//[^\n]*|/\*.*?\*/|(?<![\w])(?:u8|u|U|L)?R"([^()\\\s"]{0,16})\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])'""",
    re.S)
PREPROCESSOR = re.compile(r"^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", re.M)

NAME = r"[A-Za-z_]\w*(?:\s*::\s*[A-Za-z_]\w*)*"
# One token of the scope walk: a namespace opening, a class head with its body's brace (its bases
# after the colon), a using-directive, or a lone brace.
TOKEN = re.compile(
    r"(?P<namespace>\b(?:inline\s+)?namespace\s*(?P<nsname>" + NAME + r")?\s*(?:\[\[[^\]]*\]\]\s*)?\{)"
    r"|(?P<class>(?<![\w:])(?P<enum>enum\s+)?(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(?:alignas\s*\([^)]*\)\s*)?"
    r"(?P<cname>" + NAME + r")\s*(?:final\s*)?(?::(?!:)\s*(?P<bases>[^{;()]+?)\s*)?\{)"
    r"|(?P<using>\busing\s+namespace\s+(?P<uname>::\s*)?(?P<uname2>" + NAME + r")\s*;)"
    r"|(?P<open>\{)|(?P<close>\})")


def strip_code(text):
    """The text with comments, literals and preprocessor lines blanked out."""
    def blank(match):
        token = match.group(0)
        if token.startswith("/"):
            return " " + "\n" * token.count("\n")
        if token.startswith("'"):
            return "0"
        return '""'
    return PREPROCESSOR.sub(" ", LITERAL.sub(blank, text))


def compact(name):
    return re.sub(r"\s+", "", name)


def base_names(bases):
    """The names of a declaration's bases as written, template arguments left out
    ("public sdk::TableViewController, Loading<int>" -> ["sdk::TableViewController", "Loading"])."""
    names = []
    depth, current = 0, ""
    for ch in bases:
        if ch == "<":
            depth += 1
        elif ch == ">":
            depth -= 1
        elif ch == "," and depth == 0:
            names.append(current)
            current = ""
            continue
        if depth == 0 and ch not in "<>":
            current += ch
    names.append(current)
    result = []
    for name in names:
        words = [w for w in re.split(r"\s+", name.strip()) if w not in ("public", "protected", "private", "virtual")]
        if words:
            result.append("".join(words))
    return result


def read_declarations(text):
    """Each class declared with a body in `text`: (full name, the scope it is declared in, the
    bases as written), and the namespaces the file's using-directives name."""
    text = strip_code(text)
    scopes = []          # one entry a brace: a list of name parts it adds, or None for a plain block
    declarations, usings = [], []

    def scope():
        parts = []
        for entry in scopes:
            if entry:
                parts.extend(entry)
        return parts

    for match in TOKEN.finditer(text):
        if match.group("namespace"):
            name = match.group("nsname")
            scopes.append(compact(name).split("::") if name else [ANONYMOUS])
        elif match.group("class"):
            name = compact(match.group("cname"))
            if match.group("enum"):
                scopes.append(None)
                continue
            where = scope()
            parts = [p for p in name.split("::") if p]
            declarations.append(("::".join(where + parts), "::".join(where + parts[:-1]),
                                 base_names(match.group("bases")) if match.group("bases") else []))
            scopes.append(parts)
        elif match.group("using"):
            name = compact(match.group("uname2"))
            usings.append(name if match.group("uname") else "::".join(scope() + [name]) + "|" + name)
        elif match.group("open"):
            scopes.append(None)
        elif match.group("close"):
            if scopes:
                scopes.pop()
    return declarations, usings


def source_files(root, folders):
    for folder in folders:
        top = os.path.join(root, folder)
        for directory, subfolders, files in os.walk(top):
            subfolders[:] = [f for f in subfolders if f not in ("tests", "testing", "build")]
            for name in files:
                if name.endswith((".h", ".hpp", ".cpp", ".cc")):
                    yield os.path.join(directory, name)


def build_graph(files):
    """From {relative path: text}: each class's full name with the full names of its bases, and
    where each class outside the sdk is declared."""
    declared = {}        # full name -> [(scope, bases as written, the file's usings)]
    where = {}
    for relative, text in files.items():
        declarations, usings = read_declarations(text)
        for name, scope, bases in declarations:
            declared.setdefault(name, []).append((scope, bases, usings))
            if not relative.startswith("sdk" + os.sep) and not relative.startswith("sdk/"):
                where.setdefault(name, relative)
    by_last = {}
    for name in declared:
        by_last.setdefault(name.split("::")[-1], []).append(name)

    def resolve(base, scope, usings):
        if base.startswith("::"):
            return base[2:] if base[2:] in declared else None
        parts = scope.split("::") if scope else []
        for cut in range(len(parts), -1, -1):
            candidate = "::".join(parts[:cut] + [base])
            if candidate in declared:
                return candidate
        for using in usings:
            # A directive written inside a namespace names a namespace found from there, or from the top.
            for namespace in using.split("|"):
                candidate = namespace + "::" + base
                if candidate in declared:
                    return candidate
        endings = [n for n in by_last.get(base.split("::")[-1], ()) if n == base or n.endswith("::" + base)]
        return endings[0] if len(endings) == 1 else None

    bases = {}
    for name, entries in declared.items():
        found = bases.setdefault(name, set())
        for scope, written, usings in entries:
            for base in written:
                resolved = resolve(base, scope, usings)
                if resolved and resolved != name:
                    found.add(resolved)
    return bases, where


def class_graph(root):
    """Each class's full name with its bases, and where each class outside the sdk is declared."""
    files = {}
    for path in source_files(root, ("sdk",) + SCREEN_FOLDERS):
        with open(path, encoding="utf-8", errors="replace") as f:
            files[os.path.relpath(path, root)] = f.read()
    return build_graph(files)


def screens_of(bases, where):
    memo = {}

    def is_screen(name, seen=()):
        if name == ROOT_CLASS:
            return True
        if name in memo:
            return memo[name]
        if name in seen:
            return False
        result = any(is_screen(b, seen + (name,)) for b in bases.get(name, ()))
        memo[name] = result
        return result

    return {name: path for name, path in where.items() if is_screen(name)}


def screen_classes(root):
    bases, where = class_graph(root)
    return screens_of(bases, where), bases


def shown_name(line):
    """The class a screens.txt line names, template arguments left out."""
    return re.sub(r"<.*$", "", line.strip()).strip()


def shown_classes(output_folder):
    shown = set()
    for directory, _, files in os.walk(output_folder):
        if "screens.txt" in files:
            with open(os.path.join(directory, "screens.txt"), encoding="utf-8") as f:
                for line in f:
                    if line.strip():
                        shown.add(shown_name(line))
    return shown


def read_unwalked(lines, source="list"):
    """The screens no journey can show, each with its reason ("Name: reason"); the name bare or
    qualified ("Rovada::CheckoutViewController: reason")."""
    reasons = {}
    for number, line in enumerate(lines, 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        match = re.match(r"((?:[^:\s]|::)+)\s*:(?!:)(.*)$", line)
        name, reason = (match.group(1), match.group(2)) if match else (line, "")
        if not reason.strip():
            sys.exit(f"screens: {source}:{number}: '{name.strip()}' has no reason")
        reasons[name.strip()] = reason.strip()
    return reasons


def unwalked_list(path):
    with open(path, encoding="utf-8") as f:
        return read_unwalked(f, path)


def check(screens, bases, shown, reasons):
    """The screens no journey showed and no entry gives, the entries whose screen a journey
    shows, the entries that name no screen class, and the bare entries that name several."""
    listed, unknown, ambiguous = {}, [], []
    for entry in reasons:
        matches = [n for n in screens if n == entry or ("::" not in entry and n.split("::")[-1] == entry)]
        if not matches:
            unknown.append(entry)
        elif len(matches) > 1:
            ambiguous.append((entry, sorted(matches)))
        else:
            listed[matches[0]] = entry
    # A class is shown when it or a class built on it was on the screen.
    derived = {}
    for name, its_bases in bases.items():
        for b in its_bases:
            derived.setdefault(b, set()).add(name)
    memo = {}

    def walked(name, seen=()):
        if name in shown:
            return True
        if name in memo:
            return memo[name]
        result = any(walked(d, seen + (name,)) for d in derived.get(name, ()) if d not in seen)
        memo[name] = result
        return result

    missing = sorted(name for name in screens if not walked(name) and name not in listed)
    listed_but_walked = sorted(entry for name, entry in listed.items() if walked(name))
    return missing, listed_but_walked, sorted(unknown), sorted(ambiguous)


def self_test():
    failures = 0
    # How one file's declarations read: full name, declaring scope, bases as written.
    cases = [
        ("class A final : public sdk::ViewController {", [("A", "", ["sdk::ViewController"])]),
        ("class B : public ZVViewController,\n          public Loading<int, std::string>, private X {",
         [("B", "", ["ZVViewController", "Loading", "X"])]),
        ("struct C : Base<Inner<int>> { }; class D; class E : public C {", [("C", "", ["Base"]), ("E", "", ["C"])]),
        ("// class F : public ViewController {\nclass G : public H { auto s = \"class I : public J {\"; }",
         [("G", "", ["H"])]),
        ("class [[nodiscard]] K : public virtual L {", [("K", "", ["L"])]),
        ("namespace Rovada { namespace Share { class M : public VIPViewController {}; } class N {}; }",
         [("Rovada::Share::M", "Rovada::Share", ["VIPViewController"]), ("Rovada::N", "Rovada", [])]),
        ("namespace RovadaCore::DigitalSpaceLink { struct O : P {}; }\nnamespace Tabulo { class Q : public ::sdk::T {",
         [("RovadaCore::DigitalSpaceLink::O", "RovadaCore::DigitalSpaceLink", ["P"]), ("Tabulo::Q", "Tabulo", ["::sdk::T"])]),
        ("namespace Zadovov { namespace { class R : S { struct Inner : U {}; }; } }",
         [("Zadovov::(anonymous namespace)::R", "Zadovov::(anonymous namespace)", ["S"]),
          ("Zadovov::(anonymous namespace)::R::Inner", "Zadovov::(anonymous namespace)::R", ["U"])]),
        ("namespace Duridi { char c = '{'; auto u = R\"x(}\" { )x\"; enum class V : int { a };\n#define W {\n"
         "void f() { if (true) { } } class X : public Y {}; }",
         [("Duridi::X", "Duridi", ["Y"])]),
    ]
    for text, expected in cases:
        found = read_declarations(text)[0]
        if found != expected:
            print(f"screens: self-test: {text!r} read as {found}, expected {expected}")
            failures += 1

    # Two deliverables hold a class of one name: each is its own screen, a base is looked up in
    # the declaring namespace first, and a journey showing one walks only that one.
    files = {
        "sdk/ViewController.h": "namespace sdk { class ViewController {}; class TableViewController : public ViewController {}; }",
        "frameworks/Tabulo/Checkout.h": "namespace Tabulo { class CheckoutViewController : public sdk::ViewController {}; }",
        "frameworks/RovadaCore/VIP.h": "namespace RovadaCore { class VIPViewController : public sdk::TableViewController {}; }",
        "frameworks/Rovada/Checkout.h":
            "namespace Rovada { namespace Share { class CheckoutViewController : public RovadaCore::VIPViewController {}; } }",
        "frameworks/Other/Checkout.h":
            "namespace Other { class VIPViewController {}; class CheckoutViewController : public VIPViewController {}; }",
        "app/Zadovov.cpp": "using namespace Tabulo;\nnamespace Zadovov { class Wrapped : public CheckoutViewController {}; }",
    }
    bases, where = build_graph(files)
    screens = screens_of(bases, where)
    expected_screens = ["RovadaCore::VIPViewController", "Rovada::Share::CheckoutViewController",
                        "Tabulo::CheckoutViewController", "Zadovov::Wrapped"]
    if sorted(screens) != sorted(expected_screens):
        print(f"screens: self-test: screens read as {sorted(screens)}, expected {sorted(expected_screens)}")
        failures += 1
    shown = {shown_name("Tabulo::CheckoutViewController"), shown_name("RovadaCore::VIPViewController<int>")}
    outcomes = [
        # (entries of the unwalked list, expected missing, listed but walked, unknown, ambiguous)
        ([], ["Rovada::Share::CheckoutViewController", "Zadovov::Wrapped"], [], [], []),
        (["Rovada::Share::CheckoutViewController", "Wrapped"], [], [], [], []),
        (["CheckoutViewController", "Zadovov::Wrapped"], ["Rovada::Share::CheckoutViewController"], [], [],
         [("CheckoutViewController", ["Rovada::Share::CheckoutViewController", "Tabulo::CheckoutViewController"])]),
        (["Rovada::Share::CheckoutViewController", "Wrapped", "Tabulo::CheckoutViewController", "Other::Gone"],
         [], ["Tabulo::CheckoutViewController"], ["Other::Gone"], []),
    ]
    for entries, *expected in outcomes:
        reasons = read_unwalked([f"{entry}: a reason" for entry in entries])
        found = list(check(screens, bases, shown, reasons))
        if found != expected:
            print(f"screens: self-test: with {entries} the check found {found}, expected {expected}")
            failures += 1
    if read_unwalked(["Rovada::Share::CheckoutViewController: opened by the editor's sheet: only there"]) != \
            {"Rovada::Share::CheckoutViewController": "opened by the editor's sheet: only there"}:
        print("screens: self-test: a qualified entry is not read with its reason")
        failures += 1
    return 1 if failures else 0


def main(argv):
    if len(argv) == 2 and argv[1] == "--self-test":
        return self_test()
    if len(argv) == 3 and argv[1] == "--list":
        screens, _ = screen_classes(argv[2])
        for name in sorted(screens):
            print(f"{name}\t{screens[name]}")
        return 0
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    root, output_folder, list_path = argv[1:]
    screens, bases = screen_classes(root)
    shown = shown_classes(output_folder)
    reasons = unwalked_list(list_path)
    missing, listed_but_walked, unknown, ambiguous = check(screens, bases, shown, reasons)
    listed = len(reasons) - len(unknown) - len(ambiguous)
    print(f"screens: {len(screens)} screen classes, {len(screens) - len(missing) - listed} shown by a journey"
          f" or built on, {listed} listed as unwalked")
    for name in listed_but_walked:
        print(f"screens: note: {name} is listed as unwalked but a journey shows it")
    for name in unknown:
        print(f"screens: note: {name} is listed as unwalked but is no screen class")
    for name, matches in ambiguous:
        print(f"screens: {name} is listed as unwalked but names {len(matches)} screen classes"
              f" ({', '.join(matches)}); give it by its full name")
    if missing:
        print(f"screens: {len(missing)} screen class(es) that no journey shows:")
        for name in missing:
            print(f"  {name}  ({screens[name]})")
    return 1 if missing or ambiguous else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
