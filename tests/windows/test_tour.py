"""The visitor's tour of every page, the same as the Linux build's, on the installed program under
Wine: in English at the reference size and in German, without a warning in the log."""

import unittest

import wine
from harness import Session
from test_guided_tour import GuidedTourTest


class WindowsTourTest(GuidedTourTest):
    @classmethod
    def setUpClass(cls):
        wine.ensure_installed()

    def test_tour(self):
        with Session(1600, 900) as s:
            self.visit_every_page(s)
            self.assert_each_page_its_own(s)


del GuidedTourTest  # imported for its steps; its own tests are the Linux build's

if __name__ == "__main__":
    unittest.main()
