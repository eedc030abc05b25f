# This machine's Debian sources, wherever apt keeps them (sourced by the scripts that make
# a clean Debian or fetch a Debian source package): the deb822 files, debian.sources (as
# Debian's installer and images name it) and any other that names Debian's archive keyring
# (as mmdebstrap writes one), and the one-line entries of sources.list (a system upgraded
# from an older release). Other vendors' sources are left out: nothing of theirs belongs
# in a clean Debian or in what we build from Debian's sources.

# The deb822 files, one path a line.
debian_deb822_sources() {
    {
        [[ ! -f /etc/apt/sources.list.d/debian.sources ]] || echo /etc/apt/sources.list.d/debian.sources
        grep -l '^Signed-By:.*debian-archive-keyring' /etc/apt/sources.list.d/*.sources 2>/dev/null || true
    } | sort -u
}

# The binary packages' entries of sources.list.
debian_one_line_sources() {
    grep -E '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list 2>/dev/null || true
}
