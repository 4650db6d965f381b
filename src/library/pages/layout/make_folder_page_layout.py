#!/usr/bin/env python3
"""Writes the layout of one macro library page ("XML/MacroManagerFolder_<chip>.xml") from the macro
pages' shared shape (make_macro_page_layout.py): the name list becomes the folder tree with its node
styles and sample node, and the 4230 page gains its random-delay controls.

usage: make_folder_page_layout.py CHIP OUTPUT      (CHIP: 58K, 58K_Driver, 4217, 4219 or 4230)
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'macro', 'pages',
                                'layout'))
import make_macro_page_layout as shape  # noqa: E402

ITEM = '#FFE6EAF0'
HOT = '#FFFFFFFF'
SELECTED = '#FFFFFFFF'
# Folder buttons: the open and closed arrows (checked = collapsed); macro nodes keep the indent only.
FOLDER_STYLE = ("width=&quot;18&quot; normalimage=&quot;file='Image\\keyedit_folder_expanded.png' "
                "dest='1,6,17,22'&quot; selectedimage=&quot;file='Image\\keyedit_folder_collapsed.png' "
                "dest='1,6,17,22'&quot;")
MACRO_STYLE = 'width=&quot;10&quot;'
TREE = ('itemheight="28" itemtextcolor="%s" itemhottextcolor="%s" itemselectedtextcolor="%s" '
        'itemhotbkcolor="#FF1D2430" itemselectedbkcolor="#FF123039" bkcolor="%s" bordercolor="#FF2A3443" '
        'bordersize="1" inset="1,1,1,1"' % (ITEM, HOT, SELECTED, shape.FIELD))
CHECK = ("normalimage=\"file='Image\\led_check_off.png' dest='0,7,18,25'\" "
         "selectedimage=\"file='Image\\led_check_on.png' dest='0,7,18,25'\" textpadding=\"26,0,0,0\" "
         "align=\"left\" textcolor=\"%s\" disabledtextcolor=\"#FF4A5566\"" % shape.TEXT)


def tree(chip):
    s = '_' + chip
    return ['      <TreeView name="Macro_Info_list%s" %s/>' % (s, TREE),
            # Only the sample's colours are read: every node of the tree gets them.
            '      <TreeView name="Macro_Info_list_samples%s" visible="false">' % s,
            '        <TreeNode name="Macro_Info_list_sample%s" itemtextcolor="%s" itemhottextcolor="%s" '
            'selitemtextcolor="%s"/>' % (s, ITEM, HOT, SELECTED),
            '      </TreeView>']


def random_delay(chip):
    s = '_' + chip
    return ['      <Control height="1" bkcolor="#FF2A3443"/>',
            '      <Label text="Random extra delay" height="26" textcolor="%s"/>' % shape.DIM,
            '      <HorizontalLayout height="32" childpadding="8">',
            '        <CheckBox name="random_time_check%s" text="Add" width="150" height="32" %s/>' % (s, CHECK),
            '        <Edit name="random_time_edit%s" text="0" width="70" enabled="false" %s/>'
            % (s, shape.EDIT.replace('maxchar="5"', 'maxchar="3"')),
            '        <Label text="ms, 1 to 255" textcolor="%s"/>' % shape.DIM,
            '      </HorizontalLayout>']


def layout(chip):
    lines = shape.layout(chip).split('\n')
    lines[1] = '<!-- Written by make_folder_page_layout.py for %s; edit the scripts. -->' % chip
    out = []
    for line in lines:
        if line.startswith('      <List name="Macro_Info_list_'):
            out += tree(chip)
            continue
        out.append(line)
        if line == '<Window>':
            out += ['  <Default name="filename_folder_style" value="%s"/>' % FOLDER_STYLE,
                    '  <Default name="macroname_folder_style" value="%s"/>' % MACRO_STYLE]
    text = '\n'.join(out)
    text = text.replace('<Label text="Macros" font="1"', '<Label text="Library" font="1"')
    if chip == '4230':
        # After the options, outside the part that a recording disables.
        end = '      </VerticalLayout>\n    </VerticalLayout>\n  </HorizontalLayout>\n</Window>'
        assert text.count(end) == 1, 'the shape of the macro page layout changed'
        text = text.replace(end, '      </VerticalLayout>\n' + '\n'.join(random_delay(chip)) +
                            '\n    </VerticalLayout>\n  </HorizontalLayout>\n</Window>')
    assert re.search('TreeView name="Macro_Info_list_%s"' % chip, text), 'no folder tree written'
    return text


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in shape.CHIPS:
        sys.exit('usage: make_folder_page_layout.py {%s} OUTPUT' % ','.join(shape.CHIPS))
    with open(sys.argv[2], 'w', encoding='utf-8', newline='\n') as f:
        f.write(layout(sys.argv[1]))


if __name__ == '__main__':
    main()
