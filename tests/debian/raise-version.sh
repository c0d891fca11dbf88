#!/usr/bin/env bash
# raise-version.sh DIR: in DIR, an exported copy of the project, raises the version by one build
# (its last part) in CMakeLists.txt and releases it in debian/changelog: the next version's package,
# for the upgrade test.
set -euo pipefail
cd "$1"
version=$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' debian/changelog)
raised=${version%.*}.$((${version##*.} + 1))
grep -q "^project(Converter VERSION $version " CMakeLists.txt
sed -i "s/^project(Converter VERSION $version /project(Converter VERSION $raised /" CMakeLists.txt
# The newest entry's maintainer, a day later.
trailer=$(grep -m 1 '^ -- ' debian/changelog)
released=$(date -u -d "${trailer##*>  }" +%s)
trailer="${trailer%>  *}>  $(LC_ALL=C date -u -R -d "@$((released + 86400))")"
{
    printf 'converter (%s) unstable; urgency=medium\n\n  * The next build, for the upgrade test.\n\n%s\n\n' "$raised" "$trailer"
    cat debian/changelog
} >debian/changelog.new
mv debian/changelog.new debian/changelog
echo "$raised"
