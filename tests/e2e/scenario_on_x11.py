"""The real program on X11, as a person meets it: the typical use and its error paths
(tests/tools/scenario.py) and the hostile pastes (tests/tools/hostile_pastes.py), each in a virtual
X server of its own, typed at one key at a time with xdotool, pasted into through the X clipboard,
clicked with the mouse, and read back through the accessibility bus (tests/e2e/linux_driver.py).

    scenario_on_x11.py PROGRAM [TEST ...]"""
import sys

from linux_driver import OnOwnDisplay, main
from hostile_pastes import HostilePasteScenario
from scenario import ConverterScenario


class ScenarioOnX11(ConverterScenario, OnOwnDisplay):
    system = "x11"


class HostilePastesOnX11(HostilePasteScenario, OnOwnDisplay):
    system = "x11"


if __name__ == "__main__":
    main(sys.argv[2:])
