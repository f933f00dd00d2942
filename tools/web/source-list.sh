#!/usr/bin/env bash
# Prints a deb-src list for the Debian release this machine runs, made from the
# system's own apt sources (the same mirrors and keys), so that the web build can
# fetch source packages without changing the system's apt setup.
#   tools/web/source-list.sh > LIST
set -euo pipefail
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$codename" ] || { echo "source-list: no VERSION_CODENAME in /etc/os-release" >&2; exit 1; }

# deb822 files (*.sources): one stanza per blank-line-separated block.
deb822_entries() {
  awk -v want="$codename" '
    function flush(   n, i, j, u, s, opt) {
      if (types ~ /(^| )deb( |$)/ && tolower(enabled) != "no" && uris != "") {
        opt = (signed != "") ? " signed-by=" signed : ""
        if (valid != "") opt = opt " check-valid-until=" valid
        if (trusted != "") opt = opt " trusted=" trusted
        opt = (opt != "") ? "[" substr(opt, 2) "] " : ""
        n = split(uris, u, " "); m = split(suites, s, " ")
        for (i = 1; i <= n; i++) for (j = 1; j <= m; j++)
          if (s[j] == want) print "deb-src " opt u[i] " " s[j] " " comps
      }
      types = uris = suites = comps = signed = enabled = valid = trusted = ""
    }
    /^[ \t]*#/ { next }
    /^[ \t]*$/ { flush(); next }
    {
      key = $1; sub(/:$/, "", key); $1 = ""; sub(/^ +/, ""); val = $0
      if (key == "Types") types = val
      else if (key == "URIs") uris = val
      else if (key == "Suites") suites = val
      else if (key == "Components") comps = val
      else if (key == "Signed-By") signed = val
      else if (key == "Enabled") enabled = val
      else if (key == "Check-Valid-Until") valid = val
      else if (key == "Trusted") trusted = val
    }
    END { flush() }' "$@"
}

# One-line files (*.list): "deb [options] URI SUITE COMPONENTS...".
oneline_entries() {
  awk -v want="$codename" '
    $1 == "deb" {
      i = 2; opt = ""
      if ($2 ~ /^\[/) { while (i <= NF && $i !~ /\]$/) { opt = opt $i " "; i++ } opt = opt $i " "; i++ }
      if ($(i + 1) != want) next
      line = "deb-src " opt
      for (; i <= NF; i++) line = line $i " "
      sub(/ $/, "", line); print line
    }' "$@"
}

lists=()
[ -f /etc/apt/sources.list ] && lists+=(/etc/apt/sources.list)
for f in /etc/apt/sources.list.d/*.list; do [ -f "$f" ] && lists+=("$f"); done
sources=()
for f in /etc/apt/sources.list.d/*.sources; do [ -f "$f" ] && sources+=("$f"); done

all_entries() {
  if [ "${#lists[@]}" -gt 0 ]; then oneline_entries "${lists[@]}"; fi
  if [ "${#sources[@]}" -gt 0 ]; then deb822_entries "${sources[@]}"; fi
}
entries=$(all_entries | sort -u)
# Only Debian's own archive (a URI naming debian, signed by Debian's archive key when a
# key is named: the main archive, a mirror or the snapshot archive): other vendors'
# repositories rarely carry sources, and a missing index would fail the update.
debian=$(printf '%s\n' "$entries" | awk '{
    uri = ""; key = ""
    for (i = 2; i <= NF; i++) {
      if ($i ~ /^\[?signed-by=/) { key = $i; sub(/^\[?signed-by=/, "", key); sub(/\]$/, "", key) }
      else if ($i ~ /:\/\//) { uri = $i; break }
    }
    if (uri ~ /debian/ && (key == "" || key ~ /debian-archive-keyring/)) print
  }' | grep . || true)
[ -n "$debian" ] || { echo "source-list: no Debian apt source for $codename in /etc/apt" >&2; exit 1; }
printf '%s\n' "$debian"
