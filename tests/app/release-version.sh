#!/usr/bin/env bash
# release-version.sh VERSION CHANGELOG: the Debian changelog's newest entry releases the project's
# version, so that a new version is never packaged under the old one's entry.
set -euo pipefail
version=$1
changelog=$2
newest=$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$changelog")
echo "project: $version; Debian changelog: $newest"
[[ "$newest" == "$version" ]]
