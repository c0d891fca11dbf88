# Sums up the start-up probe's lines (bench/startup_probe.cpp: program index, mapped ms, first
# paint ms, resident KiB, processor ms): for each program the min, median and max of each figure,
# then each program's medians over the floor's. Set names (the programs' names, one per line, in the
# probe's order) and floor (the floor's place among them, counting from 1).
BEGIN {
    count = split(names, name, "\n")
    printf "%-28s %-23s   %-23s   %-23s   %s\n", "", "mapped, ms", "first paint, ms", "processor time, ms", "resident, MiB"
    printf "%-28s %7s %7s %7s   %7s %7s %7s   %7s %7s %7s   %7s %7s %7s\n", "program",
           "min", "median", "max", "min", "median", "max", "min", "median", "max", "min", "median", "max"
}
{ i = $1 + 1; n[i]++; mapped[i, n[i]] = $2; painted[i, n[i]] = $3; rss[i, n[i]] = $4 / 1024; cpu[i, n[i]] = $5 }
function sorted(a, i, k, s,   j, l, t) {
    for (j = 1; j <= k; j++) s[j] = a[i, j]
    for (j = 1; j <= k; j++) for (l = j + 1; l <= k; l++) if (s[l] < s[j]) { t = s[j]; s[j] = s[l]; s[l] = t }
}
function median(s, k) { return (k % 2) ? s[(k + 1) / 2] : (s[k / 2] + s[k / 2 + 1]) / 2 }
function stats(a, i, k,   s) { sorted(a, i, k, s); return sprintf("%7.1f %7.1f %7.1f", s[1], median(s, k), s[k]) }
function mid(a, i, k,   s) { sorted(a, i, k, s); return median(s, k) }
END {
    for (i = 1; i <= count; i++)
        printf "%-28s %s   %s   %s   %s\n", substr(name[i], 1, 28), stats(mapped, i, n[i]), stats(painted, i, n[i]),
               stats(cpu, i, n[i]), stats(rss, i, n[i])
    for (i = 1; i <= count; i++)
        if (i != floor)
            printf "%s over %s (medians): mapped %.3fx, first paint %.3fx, processor time %.3fx\n", name[i], name[floor],
                   mid(mapped, i, n[i]) / mid(mapped, floor, n[floor]), mid(painted, i, n[i]) / mid(painted, floor, n[floor]),
                   mid(cpu, i, n[i]) / mid(cpu, floor, n[floor])
}
