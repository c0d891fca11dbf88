#!/usr/bin/env bash
# licence.sh SOURCE METAINFO: the project is under the MIT licence: LICENSE holds its text,
# debian/copyright grants the same text (Debian calls it Expat) for every file, and the AppStream
# metadata says MIT.
set -euo pipefail
source=$1
metainfo=$2
# The permission and the disclaimer, without the title and the copyright line.
granted=$(sed -n '/^Permission is hereby granted/,$p' "$source/LICENSE")
# The stanza of debian/copyright that opens with the Expat licence, as plain text: one space of
# indent, "." for an empty line.
debian=$(awk -v RS= '/^License: Expat\n/ { print; exit }' "$source/debian/copyright" | sed '1d; s/^ //; s/^\.$//')
diff <(echo "$granted") <(echo "$debian") || { echo "debian/copyright's Expat text is not LICENSE's"; exit 1; }
grep -q '^Files: \*$' "$source/debian/copyright"
[[ $(sed -n '/^Files: \*$/,/^$/s/^License: //p' "$source/debian/copyright") == Expat ]] ||
    { echo "debian/copyright: the project's files are not under Expat"; exit 1; }
grep -qx '  <project_license>MIT</project_license>' "$metainfo" || { echo "$metainfo: no MIT project_license"; exit 1; }
echo "MIT: LICENSE, debian/copyright (Expat, $(echo "$granted" | wc -l) lines alike) and the AppStream metadata"
