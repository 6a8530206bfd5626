"""The pictures of the mole topics, one function per picture."""

PAGES = {}
