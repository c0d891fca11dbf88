# shellcheck shell=bash
# Who publishes the packages and where, set once in CMakeLists.txt (CONVERTER_MAINTAINER and
# CONVERTER_HOMEPAGE). Sourced by scripts/build-deb and scripts/package.
#   project_setting NAME     prints the value the last commit gives NAME
#   is_placeholder VALUE     true while VALUE is still in the reserved domain .invalid
#   fill_in_maintainer DIR   writes the maintainer into DIR's debian/control and debian/changelog,
#                            in place of the one they carry (the placeholder)

project_setting() {
    local value
    value=$(git show HEAD:CMakeLists.txt | sed -n "s/^set($1 \"\(.*\)\")\$/\1/p")
    [[ -n "$value" ]] || { echo "CMakeLists.txt sets no $1" >&2; return 1; }
    echo "$value"
}

is_placeholder() {
    [[ "$1" =~ \.invalid([>/:]|$) ]]
}

fill_in_maintainer() {
    local dir=$1 maintainer carried
    maintainer=$(project_setting CONVERTER_MAINTAINER)
    carried=$(sed -n 's/^Maintainer: //p' "$dir/debian/control")
    # Taken literally: neither may be read as a pattern.
    MAINTAINER=$maintainer CARRIED=$carried perl -pi -e 's/\Q$ENV{CARRIED}\E/$ENV{MAINTAINER}/g' \
        "$dir/debian/control" "$dir/debian/changelog"
}
