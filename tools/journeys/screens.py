#!/usr/bin/env python3
"""Every screen walked: lists the screen classes of the application, its frameworks and the
keyboard extension (every class whose bases lead to the sdk's ViewController), reads the classes
the journeys showed (each walk writes them into screens.txt in its picture folder), and fails
naming each screen class that no journey showed and that the list of unwalked screens does not
give with its reason. A base class counts as shown when a class built on it is.

    screens.py <source root> <journey output folder> <list of unwalked screens>
    screens.py --list <source root>      prints every screen class and where it is declared
    screens.py --self-test               checks how declarations are read
"""
import os
import re
import sys

SCREEN_FOLDERS = ("app", "frameworks", "extensions")
ROOT_CLASS = "ViewController"

DECLARATION = re.compile(
    r"\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)\s*(?:final\s*)?:\s*([^{;()]+?)\s*\{")


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    text = re.sub(r"//[^\n]*", " ", text)
    return re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)


def base_names(bases):
    """The plain names of a declaration's bases ("public sdk::TableViewController" -> TableViewController)."""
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
            result.append(words[-1].split("::")[-1])
    return result


def source_files(root, folders):
    for folder in folders:
        top = os.path.join(root, folder)
        for directory, subfolders, files in os.walk(top):
            subfolders[:] = [f for f in subfolders if f not in ("tests", "testing", "build")]
            for name in files:
                if name.endswith((".h", ".hpp", ".cpp", ".cc")):
                    yield os.path.join(directory, name)


def class_graph(root):
    """Each class name with its bases, and where each class outside the sdk is declared."""
    bases, where = {}, {}
    for path in source_files(root, ("sdk",) + SCREEN_FOLDERS):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = strip_comments(f.read())
        relative = os.path.relpath(path, root)
        for match in DECLARATION.finditer(text):
            name = match.group(1)
            bases.setdefault(name, set()).update(base_names(match.group(2)))
            if not relative.startswith("sdk" + os.sep):
                where.setdefault(name, relative)
    return bases, where


def screen_classes(root):
    bases, where = class_graph(root)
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

    screens = {name: path for name, path in where.items() if is_screen(name)}
    return screens, bases


def shown_classes(output_folder):
    shown = set()
    for directory, _, files in os.walk(output_folder):
        if "screens.txt" in files:
            with open(os.path.join(directory, "screens.txt"), encoding="utf-8") as f:
                for line in f:
                    line = line.strip()
                    if line:
                        shown.add(re.sub(r"<.*$", "", line).split("::")[-1])
    return shown


def unwalked_list(path):
    """The screens no journey can show, each with its reason ("Name: reason")."""
    reasons = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            name, _, reason = line.partition(":")
            if not reason.strip():
                sys.exit(f"screens: {path}:{number}: '{name.strip()}' has no reason")
            reasons[name.strip()] = reason.strip()
    return reasons


def self_test():
    cases = [
        ("class A final : public sdk::ViewController {", [("A", ["ViewController"])]),
        ("class B : public ZVViewController,\n          public Loading<int, std::string>, private X {",
         [("B", ["ZVViewController", "Loading", "X"])]),
        ("struct C : Base<Inner<int>> { }; class D; class E : public C {", [("C", ["Base"]), ("E", ["C"])]),
        ("// class F : public ViewController {\nclass G : public H { auto s = \"class I : public J {\"; }",
         [("G", ["H"])]),
        ("class [[nodiscard]] K : public virtual L {", [("K", ["L"])]),
    ]
    failures = 0
    for text, expected in cases:
        found = [(m.group(1), base_names(m.group(2))) for m in DECLARATION.finditer(strip_comments(text))]
        if found != expected:
            print(f"screens: self-test: {text!r} read as {found}, expected {expected}")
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
    # A class is shown when it or a class built on it was on the screen.
    derived = {}
    for name, its_bases in bases.items():
        for b in its_bases:
            derived.setdefault(b, set()).add(name)

    def walked(name, seen=()):
        if name in shown:
            return True
        return any(walked(d, seen + (name,)) for d in derived.get(name, ()) if d not in seen)

    missing = sorted(name for name in screens if not walked(name) and name not in reasons)
    listed_but_walked = sorted(name for name in reasons if name in screens and walked(name))
    unknown = sorted(name for name in reasons if name not in screens)
    print(f"screens: {len(screens)} screen classes, {len(screens) - len(missing) - len(reasons)} shown by a journey"
          f" or built on, {len(reasons)} listed as unwalked")
    for name in listed_but_walked:
        print(f"screens: note: {name} is listed as unwalked but a journey shows it")
    for name in unknown:
        print(f"screens: note: {name} is listed as unwalked but is no screen class")
    if missing:
        print(f"screens: {len(missing)} screen class(es) that no journey shows:")
        for name in missing:
            print(f"  {name}  ({screens[name]})")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
