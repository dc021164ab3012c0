#!/usr/bin/python3
"""Prints the AT-SPI tree of the application named on the command line, as a screen reader
sees it: role, name, description, text and the labelled-by relation of each object."""
import sys

import pyatspi


def text_of(acc):
    try:
        t = acc.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return None


def line(acc, depth):
    parts = ["  " * depth + acc.getRoleName(), repr(acc.name)]
    if acc.description:
        parts.append("description=" + repr(acc.description))
    value = text_of(acc)
    if value:
        parts.append("text=" + repr(value))
    for relation in acc.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            parts.append("labelled-by=" + repr(relation.getTarget(0).name))
    states = acc.getState()
    for state, word in ((pyatspi.STATE_CHECKED, "checked"), (pyatspi.STATE_FOCUSED, "focused")):
        if states.contains(state):
            parts.append(word)
    return " ".join(parts)


def walk(acc, depth):
    print(line(acc, depth))
    for child in acc:
        if child is not None:
            walk(child, depth + 1)


desktop = pyatspi.Registry.getDesktop(0)
for app in desktop:
    if app is not None and app.name == sys.argv[1]:
        for window in app:
            walk(window, 0)
