"""The real Windows program under Wine, as a person meets it: the typical use and its error paths
(tests/tools/scenario.py) and the hostile pastes (tests/tools/hostile_pastes.py), in a virtual X
server of their own, typed at one key at a time with xdotool, pasted into through the X clipboard,
clicked with the mouse, and read back through the system's window API by inspect.exe, as assistive
tools read it (tests/windows/wine_driver.py); and what only Windows shows.

    scenario_under_wine.py PROGRAM INSPECT [TEST ...]"""
import sys
import unittest

from wine_driver import OnOwnDisplay
from hostile_pastes import HostilePasteScenario
from scenario import FIELD_CAPTIONS, WINDOW, ConverterScenario

ROLE_SYSTEM_TEXT = 42


class UnderWine(OnOwnDisplay):
    system = "windows"
    program, inspect = sys.argv[1:3]


class ScenarioUnderWine(ConverterScenario, UnderWine):
    def test_the_main_form_has_its_own_taskbar_button_and_its_fields_are_text(self):
        window = self.start().read()
        self.assertTrue(window.main()["taskbar"], "the main form has a taskbar button of its own")
        # The system's accessibility names an edit after the static just before it in window order.
        for field, label in FIELD_CAPTIONS.items():
            self.assertEqual(window.control(field)["accessible"], (ROLE_SYSTEM_TEXT, WINDOW.text(label)))


class HostilePastesUnderWine(HostilePasteScenario, UnderWine):
    pass


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
