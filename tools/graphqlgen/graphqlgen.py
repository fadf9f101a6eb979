#!/usr/bin/env python3
"""graphqlgen — turns the catalogue definitions (catalogue/*.gqlcat) into the C++ GraphQL
operation types of the application and the local back end's sample answers.

Run by hand after changing a definition; its output is checked in:

    python3 tools/graphqlgen/graphqlgen.py            # C++ sources
    python3 tools/graphqlgen/graphqlgen.py --fixtures # also write missing fixture answers
    python3 tools/graphqlgen/graphqlgen.py --check    # fail when the checked-in sources are stale

Definition format (one operation):

    operation <query|mutation> <OperationName> [length <chars>] [lines <count>]
      variables <name> <GraphQL type>; ...           in document order
      root <field> <type> [(<arg>, <arg>: $<variable>, <arg>: <LITERAL>)]
      set <Path> "<schema type>": <field> <type>; ... one line per selection set below the root

A type is written as in GraphQL ("!" non-null, brackets for lists). A name that is not a scalar,
an enumeration or an input object names the child selection set of the field (`Path.Name`).
"""

from __future__ import annotations

import argparse
import json
import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

HERE = Path(__file__).resolve().parent
REPO = HERE.parent.parent
CATALOGUE_DIR = HERE / "catalogue"
OUT_DIR = REPO / "app" / "platform" / "graphql" / "catalogue"
FIXTURE_DIR = REPO / "tools" / "localbackend" / "fixtures" / "graphql"
INCLUDE_PREFIX = "platform/graphql/catalogue/"
MAX_ARGUMENT_LINE = 80

SCALARS = {"ID": "string", "String": "string", "Int": "int64", "Float": "double", "Boolean": "boolean"}
CPP_SCALARS = {"string": "std::string", "int64": "int64_t", "double": "double", "boolean": "bool"}
CPP_KEYWORDS = set("""alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t
char16_t char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
co_return co_yield decltype default delete do double dynamic_cast else enum explicit export extern false
float for friend goto if inline int long mutable namespace new noexcept not not_eq nullptr operator or
or_eq private protected public register reinterpret_cast requires return short signed sizeof static
static_assert static_cast struct switch template this thread_local throw true try typedef typeid typename
union unsigned using virtual void volatile wchar_t while xor xor_eq""".split())


class DefinitionError(Exception):
    pass


# ----------------------------------------------------------------------------------------------
# Types


@dataclass(frozen=True)
class TypeRef:
    kind: str  # "named", "nonNull", "list"
    name: str = ""
    of: "TypeRef | None" = None

    def __str__(self) -> str:
        if self.kind == "named":
            return self.name
        if self.kind == "nonNull":
            return f"{self.of}!"
        return f"[{self.of}]"

    def named(self) -> str:
        t = self
        while t.kind != "named":
            t = t.of
        return t.name


def parse_type(text: str) -> TypeRef:
    text = text.strip()
    pos = 0

    def parse() -> TypeRef:
        nonlocal pos
        if text[pos] == "[":
            pos += 1
            inner = parse()
            if text[pos] != "]":
                raise DefinitionError(f"bad type {text!r}")
            pos += 1
            t = TypeRef("list", of=inner)
        else:
            m = re.match(r"[A-Za-z_][A-Za-z0-9_]*", text[pos:])
            if not m:
                raise DefinitionError(f"bad type {text!r}")
            pos += m.end()
            t = TypeRef("named", name=m.group(0))
        if pos < len(text) and text[pos] == "!":
            pos += 1
            t = TypeRef("nonNull", of=t)
        return t

    t = parse()
    if pos != len(text):
        raise DefinitionError(f"bad type {text!r}")
    return t


# ----------------------------------------------------------------------------------------------
# Model


@dataclass
class Enumeration:
    name: str
    cases: list[tuple[str, str]]  # (case, raw value)


@dataclass
class InputField:
    name: str
    type: TypeRef


@dataclass
class InputObject:
    name: str
    fields: list[InputField]


@dataclass
class Argument:
    name: str
    variable: str | None  # bound variable, or None for a literal
    literal: str | None = None

    def document(self) -> str:
        return f"{self.name}: " + (f"${self.variable}" if self.variable is not None else self.literal)


@dataclass
class SelectionField:
    name: str
    type: TypeRef
    arguments: list[Argument] = field(default_factory=list)
    child: "SelectionSet | None" = None  # for object fields


@dataclass
class SelectionSet:
    path: list[str]  # result type names below Data, e.g. ["Order", "Status"]
    schema_name: str
    fields: list[SelectionField]
    cpp_name: str = ""  # the C++ class name (differs from the path's last name only on a clash)

    @property
    def is_root(self) -> bool:
        return not self.path


@dataclass
class Variable:
    name: str
    type: TypeRef


@dataclass
class Operation:
    kind: str
    name: str
    type_name: str
    variables: list[Variable]
    root: SelectionSet
    expected_length: int | None
    expected_lines: int | None
    group: str
    document: str = ""


@dataclass
class Group:
    name: str
    about: str
    operations: list[Operation]


class Catalogue:
    def __init__(self) -> None:
        self.enums: dict[str, Enumeration] = {}
        self.inputs: dict[str, InputObject] = {}
        self.groups: list[Group] = []
        self.order: list[str] = []

    def operations(self) -> list[Operation]:
        by_name = {op.name: op for g in self.groups for op in g.operations}
        return [by_name[n] for n in self.order]

    def is_leaf(self, name: str) -> bool:
        return name in SCALARS or name in self.enums or name in self.inputs


# ----------------------------------------------------------------------------------------------
# Naming rules


def split_words(name: str) -> list[str]:
    """A new word starts at an upper-case letter after a lower-case one, and at the last capital of
    a run of capitals that is followed by a lower-case letter."""
    words: list[str] = []
    current = ""
    for i, ch in enumerate(name):
        prev = name[i - 1] if i > 0 else ""
        nxt = name[i + 1] if i + 1 < len(name) else ""
        boundary = False
        if current:
            if ch.isupper() and (prev.islower() or prev.isdigit()):
                boundary = True
            elif ch.isupper() and prev.isupper() and nxt.islower():
                boundary = True
        if boundary:
            words.append(current)
            current = ""
        current += ch
    if current:
        words.append(current)
    return words


def operation_type_name(operation_name: str, kind: str) -> str:
    words = split_words(operation_name)
    return "".join(w[0].upper() + w[1:].lower() for w in words) + ("Query" if kind == "query" else "Mutation")


def result_type_name(field_name: str) -> str:
    """The nested type named after its field: capitalised, the last word in the singular."""
    name = field_name[0].upper() + field_name[1:]
    if field_name in ("status", "orderStatus"):
        return name
    if name.endswith("Data") or name == "Data":
        return name[: -len("Data")] + "Datum"
    if name.endswith("sses"):
        return name[:-2]
    if name.endswith("s"):
        return name[:-1]
    return name


def capitalized(name: str) -> str:
    return name[0].upper() + name[1:]


# ----------------------------------------------------------------------------------------------
# Parsing


def split_list(text: str) -> list[str]:
    return [part.strip() for part in text.split(";") if part.strip()]


def parse_field_list(text: str) -> list[tuple[str, TypeRef]]:
    result = []
    for part in split_list(text):
        name, _, type_text = part.partition(" ")
        if not type_text:
            raise DefinitionError(f"field without type: {part!r}")
        result.append((name, parse_type(type_text)))
    return result


def parse_schema(cat: Catalogue, path: Path) -> None:
    for raw in path.read_text(encoding="utf-8").splitlines():
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        keyword, _, rest = line.partition(" ")
        name, _, body = rest.partition(":")
        name = name.strip()
        if keyword == "enum":
            cases = []
            for part in split_list(body):
                case, raw_value = part.split()
                cases.append((case, raw_value))
            cat.enums[name] = Enumeration(name, cases)
        elif keyword == "input":
            cat.inputs[name] = InputObject(name, [InputField(n, t) for n, t in parse_field_list(body)])
        else:
            raise DefinitionError(f"{path.name}: unknown line {line!r}")


def parse_arguments(text: str) -> list[Argument]:
    text = text.strip()
    if not text:
        return []
    if not (text.startswith("(") and text.endswith(")")):
        raise DefinitionError(f"bad argument list {text!r}")
    args = []
    for part in text[1:-1].split(","):
        part = part.strip()
        if ":" in part:
            name, value = (p.strip() for p in part.split(":", 1))
            if value.startswith("$"):
                args.append(Argument(name, value[1:]))
            else:
                args.append(Argument(name, None, value))
        else:
            args.append(Argument(part, part))
    return args


def build_set(cat: Catalogue, sets: dict[str, tuple[str, list[tuple[str, TypeRef]]]], path: list[str],
              schema_name: str, fields: list[tuple[str, TypeRef]], op_label: str,
              used: set[str]) -> SelectionSet:
    result = SelectionSet(path, schema_name, [])
    for fname, ftype in fields:
        sf = SelectionField(fname, ftype)
        named = ftype.named()
        if named not in SCALARS and named not in cat.enums:
            if named != result_type_name(fname):
                raise DefinitionError(f"{op_label}: field {fname} should name the type {result_type_name(fname)}, not {named}")
            child_path = path + [named]
            key = ".".join(child_path)
            if key not in sets:
                raise DefinitionError(f"{op_label}: no selection set {key}")
            used.add(key)
            child_schema, child_fields = sets[key]
            sf.child = build_set(cat, sets, child_path, child_schema, child_fields, op_label, used)
        result.fields.append(sf)
    if path:
        # A member type may not carry the name of the class that holds it.
        enclosing = path[-2] if len(path) > 1 else "Data"
        result.cpp_name = path[-1] + "Item" if path[-1] == enclosing else path[-1]
    else:
        result.cpp_name = "Data"
    return result


def parse_group(cat: Catalogue, path: Path) -> Group:
    group = Group(path.stem, "", [])
    blocks: list[list[str]] = []
    for raw in path.read_text(encoding="utf-8").splitlines():
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("about "):
            group.about = line[len("about "):]
        elif line.startswith("operation "):
            blocks.append([line])
        else:
            if not blocks:
                raise DefinitionError(f"{path.name}: line outside an operation: {line!r}")
            blocks[-1].append(line)
    for block in blocks:
        head = block[0].split()
        kind, name = head[1], head[2]
        if kind not in ("query", "mutation"):
            raise DefinitionError(f"{path.name}: bad kind {kind}")
        opts = dict(zip(head[3::2], head[4::2]))
        variables: list[Variable] = []
        root_line = None
        sets: dict[str, tuple[str, list[tuple[str, TypeRef]]]] = {}
        for line in block[1:]:
            keyword, _, rest = line.partition(" ")
            if keyword == "variables":
                variables = [Variable(n, t) for n, t in parse_field_list(rest)]
            elif keyword == "root":
                root_line = rest
            elif keyword == "set":
                m = re.match(r'(\S+)\s+"([^"]+)":\s*(.*)$', rest)
                if not m:
                    raise DefinitionError(f"{name}: bad set line {line!r}")
                sets[m.group(1)] = (m.group(2), parse_field_list(m.group(3)))
            else:
                raise DefinitionError(f"{name}: unknown line {line!r}")
        if root_line is None:
            raise DefinitionError(f"{name}: no root")
        m = re.match(r"(\S+)\s+(\S+)\s*(\(.*\))?$", root_line)
        if not m:
            raise DefinitionError(f"{name}: bad root {root_line!r}")
        root_field, root_type, root_args = m.group(1), parse_type(m.group(2)), parse_arguments(m.group(3) or "")
        var_names = {v.name for v in variables}
        for a in root_args:
            if a.variable is not None and a.variable not in var_names:
                raise DefinitionError(f"{name}: argument {a.name} bound to unknown variable {a.variable}")
        for v in variables:
            if v.type.named() not in SCALARS and v.type.named() not in cat.enums and v.type.named() not in cat.inputs:
                raise DefinitionError(f"{name}: variable {v.name} of unknown type {v.type}")
        used: set[str] = set()
        root = build_set(cat, sets, [], "Query" if kind == "query" else "Mutation", [(root_field, root_type)], name, used)
        root.fields[0].arguments = root_args
        unused = set(sets) - used
        if unused:
            raise DefinitionError(f"{name}: selection sets not reached: {sorted(unused)}")
        op = Operation(kind, name, operation_type_name(name, kind), variables, root,
                       int(opts["length"]) if "length" in opts else None,
                       int(opts["lines"]) if "lines" in opts else None, group.name)
        op.document = render_document(op)
        if op.expected_length is not None and len(op.document) != op.expected_length:
            raise DefinitionError(f"{name}: document has {len(op.document)} characters, expected {op.expected_length}\n{op.document}")
        if op.expected_lines is not None and op.document.count("\n") + 1 != op.expected_lines:
            raise DefinitionError(f"{name}: document has {op.document.count(chr(10)) + 1} lines, expected {op.expected_lines}")
        group.operations.append(op)
    return group


def load() -> Catalogue:
    cat = Catalogue()
    parse_schema(cat, CATALOGUE_DIR / "Schema.gqlcat")
    for path in sorted(CATALOGUE_DIR.glob("*.gqlcat")):
        if path.name in ("Schema.gqlcat", "Catalogue.gqlcat"):
            continue
        cat.groups.append(parse_group(cat, path))
    for raw in (CATALOGUE_DIR / "Catalogue.gqlcat").read_text(encoding="utf-8").splitlines():
        if raw.startswith("order "):
            cat.order = raw.split()[1:]
    defined = [op.name for g in cat.groups for op in g.operations]
    if sorted(defined) != sorted(cat.order) or len(set(defined)) != len(defined):
        raise DefinitionError(f"catalogue order and definitions differ: {sorted(set(defined) ^ set(cat.order))}")
    return cat


# ----------------------------------------------------------------------------------------------
# Document text


def render_document(op: Operation) -> str:
    first = f"{op.kind} {op.name}"
    if op.variables:
        first += "(" + ", ".join(f"${v.name}: {v.type}" for v in op.variables) + ")"
    lines = [first + " {"]
    for f in op.root.fields:
        render_field(f, 1, lines)
    lines.append("}")
    return "\n".join(lines)


def render_field(f: SelectionField, depth: int, lines: list[str]) -> None:
    indent = "  " * depth
    opener = " {" if f.child else ""
    if f.arguments:
        one_line = f"{f.name}(" + ", ".join(a.document() for a in f.arguments) + ")"
        if len(one_line) > MAX_ARGUMENT_LINE:
            lines.append(f"{indent}{f.name}(")
            lines.extend(f"{indent}  {a.document()}" for a in f.arguments)
            lines.append(f"{indent}){opener}")
        else:
            lines.append(f"{indent}{one_line}{opener}")
    else:
        lines.append(f"{indent}{f.name}{opener}")
    if f.child:
        lines.append(f"{indent}  __typename")
        for c in f.child.fields:
            render_field(c, depth + 1, lines)
        lines.append(f"{indent}}}")


# ----------------------------------------------------------------------------------------------
# C++ emission

GENERATED_NOTE = "// Generated by tools/graphqlgen/graphqlgen.py from tools/graphqlgen/catalogue/{source}; edit the definition, not this file."
INDENT = "    "


class CppTypes:
    """C++ spellings of GraphQL types, for variables, input fields and selected fields."""

    def __init__(self, cat: Catalogue) -> None:
        self.cat = cat

    def inner(self, t: TypeRef, child: str | None = None) -> str:
        if t.kind == "nonNull":
            raise AssertionError("inner() takes a nullable type")
        if t.kind == "list":
            return f"std::vector<{self.value(t.of, child)}>"
        if t.name in SCALARS:
            return CPP_SCALARS[SCALARS[t.name]]
        if t.name in self.cat.enums or t.name in self.cat.inputs:
            return t.name
        if child is None:
            raise AssertionError(f"object type {t.name} without a result type")
        return child

    def value(self, t: TypeRef, child: str | None = None) -> str:
        """The accessor type: non-null gives the plain type, nullable an optional one."""
        if t.kind == "nonNull":
            return self.inner(t.of, child)
        return f"std::optional<{self.inner(t, child)}>"

    def parameter(self, cpp: str) -> str:
        return cpp if cpp in ("int64_t", "double", "bool") else f"const {cpp}&"

    def output(self, t: TypeRef, child: str | None) -> str:
        if t.kind == "nonNull":
            return f"sel::nonNull({self.output(t.of, child)})"
        if t.kind == "list":
            return f"sel::list({self.output(t.of, child)})"
        if t.name in SCALARS:
            return {"string": "sel::text()", "int64": "sel::integer()", "double": "sel::floating()",
                    "boolean": "sel::boolean()"}[SCALARS[t.name]]
        if t.name in self.cat.enums:
            return "sel::enumeration()"
        return f"sel::object(&{child}::selections)"


# Names that the generated classes and sources already use for themselves.
RESERVED_MEMBERS = {"resultMap", "setResultMap", "inputMap", "selections", "possibleTypes", "typeName", "setTypeName",
                    "readOptional", "readRequired", "write", "writeNullable", "encode", "newResultMap", "sel",
                    "operationType", "operationDefinition", "operationName", "variables", "rootSelections", "Data"}


def check_identifier(name: str, where: str) -> None:
    if name in CPP_KEYWORDS or name in RESERVED_MEMBERS or name.startswith("_") or "__" in name:
        raise DefinitionError(f"{where}: {name!r} cannot be a C++ name")


def cpp_string_lines(text: str, indent: str) -> list[str]:
    lines = text.split("\n")
    out = []
    for i, line in enumerate(lines):
        escaped = line.replace("\\", "\\\\").replace('"', '\\"')
        end = "\\n\"" if i + 1 < len(lines) else "\";"
        out.append(f'{indent}"{escaped}{end}')
    return out


def declaration(indent: str, head: str, params: list[str], tail: str, limit: int = 110) -> list[str]:
    """`head(params)tail`, with one parameter per line when the one-line form is long."""
    one_line = f"{indent}{head}({', '.join(params)}){tail}"
    if len(one_line) <= limit or len(params) < 2:
        return [one_line]
    lines = [f"{indent}{head}("]
    for i, p in enumerate(params):
        lines.append(f"{indent}        {p}" + ("," if i + 1 < len(params) else f"){tail}"))
    return lines


def setter_name(field_name: str) -> str:
    return "set" + capitalized(field_name)


class GroupEmitter:
    def __init__(self, cat: Catalogue, group: Group) -> None:
        self.cat = cat
        self.group = group
        self.types = CppTypes(cat)
        self.h: list[str] = []
        self.c: list[str] = []

    # -- result types ------------------------------------------------------------------------

    def field_cpp(self, f: SelectionField) -> str:
        return self.types.value(f.type, f.child.cpp_name if f.child else None)

    def memberwise_parameters(self, s: SelectionSet, with_defaults: bool) -> list[str]:
        params = []
        cpp_types = [self.field_cpp(f) for f in s.fields]
        # Trailing nullable fields may be left out.
        first_default = len(s.fields)
        while first_default > 0 and s.fields[first_default - 1].type.kind != "nonNull":
            first_default -= 1
        for i, (f, cpp) in enumerate(zip(s.fields, cpp_types)):
            default = " = std::nullopt" if with_defaults and i >= first_default else ""
            params.append(f"{cpp} {f.name}{default}")
        return params

    def emit_result_class(self, s: SelectionSet, qualified: str, depth: int, field_name: str = "") -> None:
        ind = INDENT * depth
        inner = INDENT * (depth + 1)
        name = s.cpp_name
        h = self.h
        if s.is_root:
            h.append(f"{ind}// The answer's root selection set.")
        else:
            h.append(f"{ind}// The \"{s.schema_name}\" set selected by `{field_name}`.")
        h.append(f"{ind}class {name} {{")
        h.append(f"{ind}public:")
        for f in s.fields:
            if f.child:
                self.emit_result_class(f.child, f"{qualified}::{f.child.cpp_name}", depth + 1, f.name)
                h.append("")
        for f in s.fields:
            check_identifier(f.name, qualified)
        h.append(f"{inner}// Over a result map, stored as it is.")
        h.append(f"{inner}template <GraphQLMapArgument M>")
        h.append(f"{inner}explicit {name}(M&& resultMap) : resultMap_(std::forward<M>(resultMap)) {{}}")
        h.append(f"{inner}// A new result map with \"__typename\" \"{s.schema_name}\" and one entry per field.")
        h.extend(declaration(inner, f"explicit {name}", self.memberwise_parameters(s, True), ";"))
        h.append("")
        h.append(f"{inner}static const std::vector<std::string>& possibleTypes();")
        h.append(f"{inner}static const sdk::graphql::SelectionSet& selections();")
        h.append(f"{inner}const sdk::graphql::ResultMap& resultMap() const {{ return resultMap_; }}")
        h.append(f"{inner}void setResultMap(sdk::graphql::ResultMap resultMap) {{ resultMap_ = std::move(resultMap); }}")
        h.append(f"{inner}bool operator==(const {name}&) const = default;")
        h.append("")
        if not s.is_root:
            h.append(f"{inner}std::string typeName() const;")
            h.append(f"{inner}void setTypeName(const std::string& value);")
        for f in s.fields:
            cpp = self.field_cpp(f)
            h.append(f"{inner}{cpp} {f.name}() const;")
            h.append(f"{inner}void {setter_name(f.name)}({self.types.parameter(cpp)} value);")
        h.append("")
        h.append(f"{ind}private:")
        h.append(f"{inner}sdk::graphql::ResultMap resultMap_;")
        h.append(f"{ind}}};")

        # Definitions.
        c = self.c
        c.append(f"// {qualified}")
        c.append("")
        c.extend(declaration("", f"{qualified}::{name}", self.memberwise_parameters(s, False), ""))
        c.append(f"    : resultMap_(newResultMap(\"{s.schema_name}\")) {{")
        for f in s.fields:
            c.append(f"    {setter_name(f.name)}({f.name});")
        c.append("}")
        c.append("")
        c.append(f"auto {qualified}::possibleTypes() -> const std::vector<std::string>& {{")
        c.append(f"    static const std::vector<std::string> types{{\"{s.schema_name}\"}};")
        c.append("    return types;")
        c.append("}")
        c.append("")
        c.append(f"auto {qualified}::selections() -> const sdk::graphql::SelectionSet& {{")
        c.append("    static const sdk::graphql::SelectionSet fields{")
        if not s.is_root:
            c.append("        sel::typeNameField(),")
        for f in s.fields:
            out = self.types.output(f.type, f.child.cpp_name if f.child else None)
            if f.arguments:
                args = ", ".join(
                    f"{{\"{a.name}\", sel::variable(\"{a.variable}\")}}" if a.variable is not None
                    else f"{{\"{a.name}\", sel::literal(\"{a.literal}\")}}" for a in f.arguments)
                c.append(f"        sel::Field(\"{f.name}\", {out}, {{{args}}}),")
            else:
                c.append(f"        sel::Field(\"{f.name}\", {out}),")
        c.append("    };")
        c.append("    return fields;")
        c.append("}")
        c.append("")
        if not s.is_root:
            c.append(f"auto {qualified}::typeName() const -> std::string {{ return readRequired<std::string>(resultMap_, \"__typename\"); }}")
            c.append(f"void {qualified}::setTypeName(const std::string& value) {{ write(resultMap_, \"__typename\", value); }}")
        for f in s.fields:
            cpp = self.field_cpp(f)
            if f.type.kind == "nonNull":
                read = f"readRequired<{cpp}>(resultMap_, \"{f.name}\")"
            else:
                read = f"readOptional<{self.types.inner(f.type, f.child.cpp_name if f.child else None)}>(resultMap_, \"{f.name}\")"
            c.append(f"auto {qualified}::{f.name}() const -> {cpp} {{ return {read}; }}")
            c.append(f"void {qualified}::{setter_name(f.name)}({self.types.parameter(cpp)} value) {{ write(resultMap_, \"{f.name}\", value); }}")
        c.append("")

    # -- operations --------------------------------------------------------------------------

    def variable_cpp(self, v: Variable) -> str:
        return self.types.value(v.type)

    def constructor_parameters(self, op: Operation, with_defaults: bool) -> list[str]:
        first_default = len(op.variables)
        while first_default > 0 and op.variables[first_default - 1].type.kind != "nonNull":
            first_default -= 1
        params = []
        for i, v in enumerate(op.variables):
            default = " = std::nullopt" if with_defaults and i >= first_default else ""
            params.append(f"{self.variable_cpp(v)} {v.name}{default}")
        return params

    def emit_operation(self, op: Operation) -> None:
        h, c = self.h, self.c
        t = op.type_name
        kind = "query" if op.kind == "query" else "mutation"
        h.append(f"// The {kind} \"{op.name}\".")
        h.append(f"class {t} final : public sdk::graphql::GraphQLOperation {{")
        h.append("public:")
        h.append(f"    static constexpr sdk::graphql::OperationType kOperationType = sdk::graphql::OperationType::{kind};")
        h.append(f"    static constexpr std::string_view kOperationName = \"{op.name}\";")
        h.append("    static constexpr std::string_view kOperationDocument =")
        h.extend(cpp_string_lines(op.document, "        "))
        h.append("")
        self.emit_result_class(op.root, f"{t}::Data", 1)
        h.append("")
        for v in op.variables:
            check_identifier(v.name, t)
        if op.variables:
            explicit = "explicit " if len(op.variables) == 1 else ""
            h.extend(declaration("    ", f"{explicit}{t}", self.constructor_parameters(op, True), ";"))
        else:
            h.append(f"    {t}() = default;")
        h.append("")
        h.append("    sdk::graphql::OperationType operationType() const override { return kOperationType; }")
        h.append("    std::string_view operationDefinition() const override { return kOperationDocument; }")
        h.append("    std::string_view operationName() const override { return kOperationName; }")
        if op.variables:
            h.append("    // One entry per variable; an absent optional variable stays as null.")
        else:
            h.append("    // No variables: no map at all.")
        h.append("    std::optional<sdk::graphql::InputMap> variables() const override;")
        h.append("    const sdk::graphql::SelectionSet& rootSelections() const override { return Data::selections(); }")
        if op.variables:
            h.append("")
            h.append("    // The variables, writable after construction.")
            for v in op.variables:
                h.append(f"    {self.variable_cpp(v)} {v.name};")
        h.append("};")
        h.append("")

        c.append(f"// {t}")
        c.append("")
        if op.variables:
            c.extend(declaration("", f"{t}::{t}", self.constructor_parameters(op, False), ""))
            inits = ", ".join(f"{v.name}(std::move({v.name}))" for v in op.variables)
            c.append(f"    : {inits} {{}}")
            c.append("")
        c.append(f"auto {t}::variables() const -> std::optional<sdk::graphql::InputMap> {{")
        if op.variables:
            c.append("    sdk::graphql::InputMap map = sdk::graphql::InputMap::object();")
            for v in op.variables:
                c.append(f"    map[\"{v.name}\"] = encode({v.name});")
            c.append("    return map;")
        else:
            c.append("    return std::nullopt;")
        c.append("}")
        c.append("")

    def emit(self) -> tuple[str, str]:
        g = self.group
        header = [f"// {g.name}.h — {g.about[0].lower() + g.about[1:]}", GENERATED_NOTE.format(source=g.name + ".gqlcat"), "#pragma once", "",
                  f'#include "{INCLUDE_PREFIX}GraphQLCatalogueSupport.h"',
                  f'#include "{INCLUDE_PREFIX}GraphQLEnumerations.h"',
                  f'#include "{INCLUDE_PREFIX}GraphQLInputObjects.h"', "", "namespace Zadovov {", ""]
        self.h = header
        source = [f"// {g.name}.cpp — the operations, result types and field-selection lists of {g.name}.h.",
                  GENERATED_NOTE.format(source=g.name + ".gqlcat"), "",
                  f'#include "{INCLUDE_PREFIX}{g.name}.h"', "",
                  f'#include "{INCLUDE_PREFIX}GraphQLValueCoding.h"', "", "namespace Zadovov {", "",
                  "using namespace graphql_detail;", "namespace sel = graphql_detail::selection;", ""]
        self.c = source
        order = {n: i for i, n in enumerate(self.cat.order)}
        for op in sorted(g.operations, key=lambda o: order[o.name]):
            self.emit_operation(op)
        self.h.append("}  // namespace Zadovov")
        self.c.append("}  // namespace Zadovov")
        return "\n".join(self.h) + "\n", "\n".join(self.c) + "\n"


def emit_enumerations(cat: Catalogue) -> tuple[str, str]:
    h = ["// GraphQLEnumerations.h — the enumerations that the catalogue's operations exchange with the gateway.",
         GENERATED_NOTE.format(source="Schema.gqlcat"), "#pragma once", "", "#include <cstddef>", "#include <functional>",
         "#include <string>", "#include <string_view>", "#include <vector>", "", "namespace Zadovov {", ""]
    c = ["// GraphQLEnumerations.cpp — raw values of the catalogue's enumerations.", GENERATED_NOTE.format(source="Schema.gqlcat"), "",
         f'#include "{INCLUDE_PREFIX}GraphQLEnumerations.h"', "", "#include <array>", "#include <utility>", "", "namespace Zadovov {", ""]
    for e in cat.enums.values():
        n = e.name
        cases = ", ".join(case for case, _ in e.cases)
        h += [f"// Known cases in the gateway's order; any other raw value is kept as `unknown` with its text.",
              f"class {n} {{",
              "public:",
              f"    enum class Case {{ {cases}, unknown }};",
              "",
              f"    {n}(Case knownCase) : case_(knownCase) {{}}  // NOLINT(google-explicit-constructor)",
              f"    // Always succeeds: an exact, case-sensitive match of a known raw value, or `unknown`.",
              f"    static {n} fromRawValue(std::string_view rawValue);",
              f"    static {n} unknown(std::string rawValue);",
              f"    // The known cases in order, without `unknown`.",
              f"    static const std::vector<{n}>& allCases();",
              "",
              "    Case caseValue() const { return case_; }",
              "    std::string rawValue() const;",
              "    // Known cases are equal when they are the same case, unknown values when their texts are;",
              "    // a known case never equals an unknown value.",
              f"    bool operator==(const {n}& other) const {{",
              "        return case_ == other.case_ && (case_ != Case::unknown || unknownRawValue_ == other.unknownRawValue_);",
              "    }",
              "",
              "private:",
              "    Case case_;",
              "    std::string unknownRawValue_;",
              "};",
              ""]
        table = ", ".join(f"std::pair{{{n}::Case::{case}, std::string_view(\"{raw}\")}}" for case, raw in e.cases)
        c += [f"namespace {{",
              f"constexpr std::array k{n}RawValues{{{table}}};",
              "}  // namespace",
              "",
              f"{n} {n}::fromRawValue(std::string_view rawValue) {{",
              f"    for (const auto& [knownCase, raw] : k{n}RawValues) {{",
              f"        if (raw == rawValue) return {n}(knownCase);",
              "    }",
              "    return unknown(std::string(rawValue));",
              "}",
              "",
              f"{n} {n}::unknown(std::string rawValue) {{",
              f"    {n} value(Case::unknown);",
              "    value.unknownRawValue_ = std::move(rawValue);",
              "    return value;",
              "}",
              "",
              f"const std::vector<{n}>& {n}::allCases() {{",
              f"    static const std::vector<{n}> cases = [] {{",
              f"        std::vector<{n}> all;",
              f"        for (const auto& entry : k{n}RawValues) all.emplace_back(entry.first);",
              "        return all;",
              "    }();",
              "    return cases;",
              "}",
              "",
              f"std::string {n}::rawValue() const {{",
              f"    for (const auto& [knownCase, raw] : k{n}RawValues) {{",
              "        if (knownCase == case_) return std::string(raw);",
              "    }",
              "    return unknownRawValue_;",
              "}",
              ""]
    h.append("}  // namespace Zadovov")
    h.append("")
    h.append("// Hashing feeds the raw value, so a known case and an unknown value with its text hash alike.")
    for e in cat.enums.values():
        h += [f"template <>",
              f"struct std::hash<Zadovov::{e.name}> {{",
              f"    std::size_t operator()(const Zadovov::{e.name}& value) const noexcept {{ return std::hash<std::string>{{}}(value.rawValue()); }}",
              "};"]
    c.append("}  // namespace Zadovov")
    return "\n".join(h) + "\n", "\n".join(c) + "\n"


def emit_input_objects(cat: Catalogue) -> tuple[str, str]:
    types = CppTypes(cat)
    h = ["// GraphQLInputObjects.h — the input objects that the catalogue's operations send as variables.",
         GENERATED_NOTE.format(source="Schema.gqlcat"), "#pragma once", "",
         f'#include "{INCLUDE_PREFIX}GraphQLCatalogueSupport.h"', "", "namespace Zadovov {", ""]
    c = ["// GraphQLInputObjects.cpp — construction and accessors of the catalogue's input objects.",
         GENERATED_NOTE.format(source="Schema.gqlcat"), "",
         f'#include "{INCLUDE_PREFIX}GraphQLInputObjects.h"', "",
         f'#include "{INCLUDE_PREFIX}GraphQLValueCoding.h"', "", "namespace Zadovov {", "",
         "using namespace graphql_detail;", ""]
    defined: set[str] = set()
    for obj in cat.inputs.values():
        n = obj.name
        for f in obj.fields:
            check_identifier(f.name, n)
            dep = f.type.named()
            if dep in cat.inputs and dep not in defined:
                raise DefinitionError(f"input {n} uses {dep} before it is defined")

        def param_type(f: InputField) -> str:
            if f.type.kind == "nonNull":
                return types.inner(f.type.of)
            return f"GraphQLNullable<{types.inner(f.type)}>"

        first_default = len(obj.fields)
        while first_default > 0 and obj.fields[first_default - 1].type.kind != "nonNull":
            first_default -= 1
        decl_params = [f"{param_type(f)} {f.name}" + (" = {}" if i >= first_default else "") for i, f in enumerate(obj.fields)]
        def_params = [f"{param_type(f)} {f.name}" for f in obj.fields]
        h += [f"class {n} {{",
              "public:",
              f"    // Nullable fields may be left out (`{{}}`), given as null (`nullptr`) or given a value.",
              *declaration("    ", f"explicit {n}", decl_params, ";"),
              "    // Over an input map, stored as it is.",
              "    template <GraphQLMapArgument M>",
              f"    explicit {n}(M&& inputMap) : inputMap_(std::forward<M>(inputMap)) {{}}",
              "",
              "    // What the request carries: left-out fields are not in it, null ones are explicit nulls.",
              "    const sdk::graphql::InputMap& inputMap() const { return inputMap_; }",
              f"    bool operator==(const {n}&) const = default;",
              "",
              "    // Getters of nullable fields give nothing when the field is left out, null or of another kind."]
        c += [f"// {n}", "", *declaration("", f"{n}::{n}", def_params, ""), "    : inputMap_(sdk::graphql::InputMap::object()) {"]
        for f in obj.fields:
            c.append(f"    {setter_name(f.name)}({f.name});")
        c += ["}", ""]
        for f in obj.fields:
            if f.type.kind == "nonNull":
                cpp = types.inner(f.type.of)
                h.append(f"    {cpp} {f.name}() const;")
                h.append(f"    void {setter_name(f.name)}({types.parameter(cpp)} value);")
                c.append(f"auto {n}::{f.name}() const -> {cpp} {{ return readRequired<{cpp}>(inputMap_, \"{f.name}\"); }}")
                c.append(f"void {n}::{setter_name(f.name)}({types.parameter(cpp)} value) {{ write(inputMap_, \"{f.name}\", value); }}")
            else:
                cpp = types.inner(f.type)
                h.append(f"    std::optional<{cpp}> {f.name}() const;")
                h.append(f"    void {setter_name(f.name)}(const GraphQLNullable<{cpp}>& value);")
                c.append(f"auto {n}::{f.name}() const -> std::optional<{cpp}> {{ return readOptional<{cpp}>(inputMap_, \"{f.name}\"); }}")
                c.append(f"void {n}::{setter_name(f.name)}(const GraphQLNullable<{cpp}>& value) {{ writeNullable(inputMap_, \"{f.name}\", value); }}")
        c.append("")
        h += ["", "private:", "    sdk::graphql::InputMap inputMap_;", "};", ""]
        defined.add(n)
    h.append("}  // namespace Zadovov")
    c.append("}  // namespace Zadovov")
    return "\n".join(h) + "\n", "\n".join(c) + "\n"


def emit_index(cat: Catalogue) -> tuple[str, str]:
    h = ["// GraphQLOperationCatalogue.h — the sixty operations of the main gateway, listed in document order.",
         GENERATED_NOTE.format(source="Catalogue.gqlcat"), "#pragma once", "", "#include <string_view>", "#include <vector>", "",
         "#include <sdk/graphql/GraphQLOperation.h>", "", "namespace Zadovov {", "",
         "struct GraphQLCatalogueEntry {",
         "    std::string_view operationName;",
         "    sdk::graphql::OperationType operationType;",
         "    std::string_view typeName;             // the C++ operation type",
         "    std::string_view operationDefinition;  // the document text",
         "    sdk::graphql::SelectionSetFn selections;  // of the root result type",
         "};", "",
         "// All operations, in the order in which their documents are stored.",
         "const std::vector<GraphQLCatalogueEntry>& graphQLOperationCatalogue();",
         "// The entry of an operation name, or nullptr.",
         "const GraphQLCatalogueEntry* graphQLCatalogueEntry(std::string_view operationName);", "",
         "}  // namespace Zadovov"]
    c = ["// GraphQLOperationCatalogue.cpp — the catalogue's index over the generated operation types.",
         GENERATED_NOTE.format(source="Catalogue.gqlcat"), "",
         f'#include "{INCLUDE_PREFIX}GraphQLOperationCatalogue.h"', ""]
    for g in cat.groups:
        c.append(f'#include "{INCLUDE_PREFIX}{g.name}.h"')
    c += ["", "namespace Zadovov {", "",
          "const std::vector<GraphQLCatalogueEntry>& graphQLOperationCatalogue() {",
          "    static const std::vector<GraphQLCatalogueEntry> entries{"]
    for op in cat.operations():
        t = op.type_name
        c.append(f"        {{{t}::kOperationName, {t}::kOperationType, \"{t}\", {t}::kOperationDocument, &{t}::Data::selections}},")
    c += ["    };", "    return entries;", "}", "",
          "const GraphQLCatalogueEntry* graphQLCatalogueEntry(std::string_view operationName) {",
          "    for (const auto& entry : graphQLOperationCatalogue()) {",
          "        if (entry.operationName == operationName) return &entry;",
          "    }",
          "    return nullptr;",
          "}", "", "}  // namespace Zadovov"]
    return "\n".join(h) + "\n", "\n".join(c) + "\n"


def write_if_changed(path: Path, text: str) -> bool:
    if path.exists() and path.read_text(encoding="utf-8") == text:
        return False
    path.write_text(text, encoding="utf-8")
    return True


def emit_all(cat: Catalogue, check: bool = False) -> list[Path]:
    """Writes the sources that changed and names them; with `check`, only names them."""
    outputs: dict[Path, str] = {}
    h, c = emit_enumerations(cat)
    outputs[OUT_DIR / "GraphQLEnumerations.h"] = h
    outputs[OUT_DIR / "GraphQLEnumerations.cpp"] = c
    h, c = emit_input_objects(cat)
    outputs[OUT_DIR / "GraphQLInputObjects.h"] = h
    outputs[OUT_DIR / "GraphQLInputObjects.cpp"] = c
    for g in cat.groups:
        h, c = GroupEmitter(cat, g).emit()
        outputs[OUT_DIR / f"{g.name}.h"] = h
        outputs[OUT_DIR / f"{g.name}.cpp"] = c
    h, c = emit_index(cat)
    outputs[OUT_DIR / "GraphQLOperationCatalogue.h"] = h
    outputs[OUT_DIR / "GraphQLOperationCatalogue.cpp"] = c
    if check:
        return [p for p, text in outputs.items() if not p.exists() or p.read_text(encoding="utf-8") != text]
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    return [p for p, text in outputs.items() if write_if_changed(p, text)]


# ----------------------------------------------------------------------------------------------
# Sample answers of the local back end

SAMPLE_TEXTS = {
    "accessKey": "local-access-key", "expiresIn": "3600", "accessToken": "local-access-token",
    "refreshToken": "local-refresh-token", "tokenType": "Bearer", "agsToken": "local-ags-token",
    "ssoToken": "local-sso-token", "sessionId": "cs_local_0001", "personCode": "1234567", "personId": "p-1234567",
    "userId": "1234567", "userName": "ana.perez", "name": "Ana Pérez", "personName": "Ana Pérez",
    "title": "Ciclo actual", "description": "Descripción", "message": "OK", "mainEmail": "ana.perez@example.com",
    "mainTelephone": "+56912345678", "number": "+56912345678", "color": "#E4007C", "label": "Todos",
    "field": "status", "value": "1", "order": "asc", "type": "status", "status": "Activo",
    "currentRank": "gold", "nextRank": "platinum", "recommended": "3.2.0", "required": "3.0.0",
    "unreadNotificationsNum": "2", "body": "Tu pedido fue facturado", "cycle": "202405",
    "orderNumber": "987654", "fiscalStatus": "INVOICED", "invoiceNumber": "F-000123", "user": "1234567",
    "shippingAddress": "Av. Providencia 1234, Santiago", "shippingProvider": "Chilexpress", "source": "1",
    "panel": "Firma digital", "button": "Firmar", "text": "Referencia de pago", "productName": "Perfume Floral 50 ml",
    "restart": "NEVER", "campaignType": "OBJECTIVE", "campaignUid": "c-0001", "personUid": "p-7654321",
    "orderUid": "o-0001", "currentStatus": "IN_PROGRESS", "category": "SALES", "daysToEndDate": "5",
    "cacheId": "cache-0001", "infoCompletion": "3 de 5", "dataType": "NUMBER", "reportId": "r-0001",
    "pageId": "page-0001", "nextRole": "Líder", "origin": "ZODOD", "document": "12345678-9",
    "businessRoleCode": "CN", "valueType": "NUMBER", "cycleList": "202405", "platform": "App",
}
SAMPLE_INTS = {"cycle": 202405, "cycleId": 202405, "startCycle": 202401, "endCycle": 202412, "page": 1,
               "totalPages": 3, "limit": 20, "daysToClose": 5, "totalPoints": 1250, "quantity": 2, "type": 1,
               "value": 3, "statusId": 1, "order": 1, "personCode": 1234567, "structureCode": 321,
               "structureLevelId": 2, "orderCode": 987654, "minimumOrder": 50000, "requiredPoints": 1500,
               "resellerPrice": 8990, "earnings": 3010, "boxesNumber": 1, "companyBrandId": 1, "number": 1,
               "orderingNumber": 1, "code": 1, "businessModelCode": 1, "indicationGoal": 3,
               "totalValidIndications": 2, "totalEarnedRewards": 1}
SAMPLE_FLOATS = {"expiresIn": 3600.0, "totalValue": 125990.5, "completion": 0.75, "currentValue": 750.0,
                 "goalValue": 1000.0, "earnings": 35000.0, "percentage1": 0.25, "percentage2": 0.3,
                 "available": 250000.0, "limit": 500000.0, "originalValue": 125990.5, "currentBalance": 60000.0,
                 "timestamp": 1716200000.0, "price": 12990.0, "points": 150.0, "trackingNumber": 123456789.0,
                 "value": 1000.0}
SAMPLE_NAMES = {"Status": "Facturado", "OrderStatus": "Abierta", "Kpi": "Ventas", "Profile": "Consultora",
                "Level": "Nivel 1", "Parent": "Zona Centro", "CommercialStructure": "Sector 12",
                "BusinessModel": "Venta directa", "PaymentMethod": "Tarjeta de crédito", "ProductDetail": "Perfume Floral 50 ml",
                "GiftPromotion": "Regalo del ciclo", "DeliveryEvent": "En camino", "Situation": "Activa",
                "Column": "Pedido", "Report": "Pedidos del ciclo", "KpiComposition": "Ventas", "Period": "Ciclos 202401-202406",
                "Requirements": "Puntos", "SubMenu": "Pedidos", "Menu": "Mis pedidos"}
SAMPLE_FALSE = {"isOverdue", "didUserRead", "isCollaborator", "isPrepaid", "indicationsIsHidden", "hasDigitalSignature"}


def sample_scalar(cat: Catalogue, name: str, scalar: str, index: int, schema: str = ""):
    if scalar in cat.enums:
        return cat.enums[scalar].cases[0][1]
    kind = SCALARS[scalar]
    if kind == "boolean":
        return name not in SAMPLE_FALSE
    if kind == "int64":
        return SAMPLE_INTS.get(name, index + 1)
    if kind == "double":
        return SAMPLE_FLOATS.get(name, 10.5 + index)
    lower = name.lower()
    if name == "id" or lower.endswith("id"):
        return str(1001 + index)
    if name == "name" and schema in SAMPLE_NAMES:
        return SAMPLE_NAMES[schema]
    if name in SAMPLE_TEXTS:
        return SAMPLE_TEXTS[name]
    if "date" in lower or lower == "birthday" or lower == "estimateddelivery":
        return "2024-05-20"
    if "url" in lower or lower in ("download", "image", "profilepicture"):
        return f"https://static.zadovov.test/{name}/{index + 1}"
    if "email" in lower:
        return "ana.perez@example.com"
    if "telephone" in lower:
        return "+56912345678"
    return f"{name} {index + 1}"


def sample_value(cat: Catalogue, f: SelectionField, t: TypeRef, index: int, schema: str):
    if t.kind == "nonNull":
        return sample_value(cat, f, t.of, index, schema)
    if t.kind == "list":
        return [sample_value(cat, f, t.of, i, schema) for i in range(2)]
    if f.child is not None:
        return sample_set(cat, f.child, index)
    return sample_scalar(cat, f.name, t.name, index, schema)


def sample_set(cat: Catalogue, s: SelectionSet, index: int = 0) -> dict:
    out: dict = {} if s.is_root else {"__typename": s.schema_name}
    for f in s.fields:
        out[f.name] = sample_value(cat, f, f.type, index, s.schema_name)
    return out


def write_fixtures(cat: Catalogue, force: bool) -> list[Path]:
    FIXTURE_DIR.mkdir(parents=True, exist_ok=True)
    written = []
    for op in cat.operations():
        path = FIXTURE_DIR / f"{op.name}.json"
        if path.exists() and not force:
            continue
        answer = {"data": sample_set(cat, op.root)}
        path.write_text(json.dumps(answer, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")
        written.append(path)
    return written


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--fixtures", action="store_true", help="write sample answers that do not exist yet")
    parser.add_argument("--force", action="store_true", help="with --fixtures, rewrite existing sample answers too")
    parser.add_argument("--print", metavar="NAME", help="print one operation's document and stop")
    parser.add_argument("--check", action="store_true", help="fail when the checked-in sources are not up to date")
    args = parser.parse_args()
    try:
        cat = load()
    except DefinitionError as e:
        print(f"graphqlgen: {e}", file=sys.stderr)
        return 1
    if args.print:
        for op in cat.operations():
            if op.name == args.print:
                print(op.document)
        return 0
    if args.check:
        stale = emit_all(cat, check=True)
        for path in stale:
            print(f"graphqlgen: {path.relative_to(REPO)} is not up to date", file=sys.stderr)
        return 1 if stale else 0
    try:
        changed = emit_all(cat)
    except DefinitionError as e:
        print(f"graphqlgen: {e}", file=sys.stderr)
        return 1
    if args.fixtures:
        changed += write_fixtures(cat, args.force)
    for path in changed:
        print(f"wrote {path.relative_to(REPO)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
