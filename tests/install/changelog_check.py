#!/usr/bin/env python3
"""Checks CHANGELOG.md against Keep a Changelog's form and the project's version.

changelog_check.py CHANGELOG VERSION: an "Unreleased" section may come first; the
newest release must be VERSION; releases are "## [X.Y.Z] - YYYY-MM-DD", newest first,
each with at least one "### Added|Changed|Deprecated|Removed|Fixed|Security" group of
"- " entries.
"""
import datetime
import re
import sys

KINDS = {"Added", "Changed", "Deprecated", "Removed", "Fixed", "Security"}
RELEASE = re.compile(r"^## \[(\d+\.\d+\.\d+)\] - (\d{4}-\d{2}-\d{2})$")


def version_key(text):
    return tuple(int(part) for part in text.split("."))


def check(lines, version):
    errors = []
    sections = []  # (name, date, line number, groups)
    for number, line in enumerate(lines, 1):
        if line.startswith("## "):
            match = RELEASE.match(line)
            if line == "## [Unreleased]":
                if sections:
                    errors.append(f"line {number}: [Unreleased] must come first")
                sections.append(["Unreleased", None, number, {}])
            elif match:
                try:
                    datetime.date.fromisoformat(match.group(2))
                except ValueError:
                    errors.append(f"line {number}: '{match.group(2)}' is not a date")
                sections.append([match.group(1), match.group(2), number, {}])
            else:
                errors.append(f"line {number}: a section is '## [Unreleased]' or '## [X.Y.Z] - YYYY-MM-DD'")
        elif line.startswith("### "):
            kind = line[4:].strip()
            if kind not in KINDS:
                errors.append(f"line {number}: '{kind}' is not one of {', '.join(sorted(KINDS))}")
            elif not sections:
                errors.append(f"line {number}: a group outside any section")
            else:
                sections[-1][3][kind] = 0
                sections[-1].append(kind)
        elif line.startswith("- ") and sections and len(sections[-1]) > 4:
            sections[-1][3][sections[-1][-1]] += 1
    releases = [s for s in sections if s[0] != "Unreleased"]
    if not releases:
        return errors + ["no release section"]
    if releases[0][0] != version:
        errors.append(f"newest release is {releases[0][0]}, the project's version is {version}")
    for newer, older in zip(releases, releases[1:]):
        if version_key(newer[0]) <= version_key(older[0]) or newer[1] < older[1]:
            errors.append(f"line {older[2]}: releases must go newest first")
    for name, _, number, groups, *_ in sections:
        if name != "Unreleased" and not groups:
            errors.append(f"line {number}: release {name} lists no changes")
        for kind, count in groups.items():
            if count == 0:
                errors.append(f"line {number}: '{kind}' of {name} has no entries")
    return errors


def main():
    path, version = sys.argv[1], sys.argv[2]
    with open(path, encoding="utf-8") as handle:
        lines = handle.read().splitlines()
    errors = check(lines, version)
    for error in errors:
        print(f"{path}: {error}")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
