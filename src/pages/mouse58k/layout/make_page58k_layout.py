#!/usr/bin/env python3
"""Writes the layout of a 58K mouse page ("XML/MousePage_<suffix>.xml") in the 421x pages' shape.

usage: make_page58k_layout.py SUFFIX OUTPUT
SUFFIX is "58K" or "58K_Driver". The 58K page has two profiles, the button overview, the DPI
levels with the default-stage button, the press types, the fire settings, the pointer group and
configuration images, the LED group with its special switches and animation, and the rapid-fire
panel. The driver mode has no rapid-fire panel, no default-stage button, no LED light, speed or
special switches, and keeps its middle and DPI key press types per profile.
"""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, '..', '..', 'mouse421x', 'layout'))
import make_page421x_layout as base  # noqa: E402
import page421x_groups as groups  # noqa: E402

TEXT, DIM, ACCENT = base.TEXT, base.DIM, base.ACCENT
# Which macro sub-page each chip's layout holds: 'File' (the store file) or 'Folder' (the library).
MACRO_PAGE = {'58K': 'Folder', '58K_Driver': 'File'}
STYLE = {'card': base.CARD, 'radio': base.RADIO, 'slider': base.SLIDER}
BUTTONS = ['*054', '*055', '*056', '*078', '*079', 'DPI button', 'Fire button', 'Button 8', 'Button 9']
PRIMARY = ("textcolor=\"#FF06222A\" hottextcolor=\"#FF041A20\" pushedtextcolor=\"#FF041A20\" font=\"1\" "
           "disabledtextcolor=\"#FF4A5566\" "
           "normalimage=\"file='Image\\btn_primary_normal.png' corner='9,9,9,9'\" "
           "hotimage=\"file='Image\\btn_primary_hot.png' corner='9,9,9,9'\" "
           "pushedimage=\"file='Image\\btn_primary_pushed.png' corner='9,9,9,9'\" "
           "disabledimage=\"file='Image\\btn_secondary_normal.png' corner='9,9,9,9'\"")
# The seven LED modes in the order of their values.
LED_MODES = [('rainbow', 'Rainbow'), ('random_leisure', 'Leisure'), ('random_sleep', 'Sleep'),
             ('random_sport', 'Sport'), ('DPI_color_breath', 'DPI breathing'), ('DPI_light_on', 'DPI steady'),
             ('off', 'Dark')]
SPECIAL = [('B4CPI', 'DPI colour on button 4'), ('LCPI', 'DPI colour on the logo'),
           ('FireFn', 'Fire button lights'), ('SaveKey', 'Remember the last key light')]


def section_bar(s, driver):
    out = ['      <HorizontalLayout height="40" childpadding="8">']
    for n in (1, 2):
        out.append('        <Button name="profile%d_%s" text="*%d" width="120" %s/>' % (n, s, 118 + n, base.TAB))
    out.append('        <Button name="profile_%s" text="Profiles" width="120" visible="false" %s/>' % (s, base.TAB))
    out.append('        <Control/>')
    for name, text in (('macro_manager', 'Macros'), ('advanced_Settings', 'Performance'), ('led_Settings', 'Lighting')):
        out.append('        <Button name="%s_%s" text="%s" width="120" %s/>' % (name, s, text, base.TAB))
    if not driver:
        out.append('        <Button name="fire_macro_Settings_%s" text="Rapid fire" width="120" %s/>' % (s, base.TAB))
    out.append('        <Control width="10"/>')
    out.append('        <Button name="write_data_%s" text="Save to mouse" width="140" height="36" padding="0,2,0,2" %s/>'
               % (s, PRIMARY))
    out.append('      </HorizontalLayout>')
    return out


def button_column(s):
    out = ['        <VerticalLayout width="330" inset="18,16,18,16" %s>' % base.CARD,
           '          <Label text="Buttons" font="1" height="26" textcolor="%s"/>' % TEXT,
           '          <Control height="150" bkimage="file=\'Image\\p421x_mouse.png\' dest=\'99,0,202,150\'"/>',
           '          <VerticalLayout name="profile_page_%s" userdata="%d" childpadding="2">' % (s, len(BUTTONS))]
    for n, text in enumerate(BUTTONS, 1):
        out.append('            <Button name="profile_key_%s_%d" text="%s" height="30" align="left" '
                   'textpadding="12,0,0,0" textcolor="%s" hottextcolor="%s" bordercolor="#FF2A3443" bordersize="1"/>'
                   % (s, n, text, TEXT, ACCENT))
    out += ['          </VerticalLayout>', '        </VerticalLayout>']
    return out


def check(name, text, extra=''):
    return '<CheckBox name="%s" text="%s" height="32" %s%s/>' % (name, text, groups.CHECK, extra)


def press_types(s, driver):
    out = [groups.title('Key press types'),
           '<Label text="Ticked: the key repeats while held; clear: one press per click." height="24" '
           'textcolor="%s"/>' % DIM]
    if not driver:
        out += [check('result_middle_key_switch_pro_%s' % s, 'Middle key repeats'),
                check('result_cpi_key_switch_pro_%s' % s, 'DPI key repeats'),
                check('result_gun_key_switch_pro_%s' % s, 'Fire key repeats (profile 2)')]
        return out
    for key, text in (('middle', 'Middle key repeats'), ('cpi', 'DPI key repeats')):
        out.append('<HorizontalLayout height="32" childpadding="12">%s%s</HorizontalLayout>'
                   % (check('result_%s_key_switch_pro1_%s' % (key, s), text + ' (1)', ' width="200"'),
                      check('result_%s_key_switch_pro2_%s' % (key, s), '(2)', ' width="80"')))
    out.append('<HorizontalLayout name="result_gun_key_switch_pro_%s" height="32">%s</HorizontalLayout>'
               % (s, check('result_gun_key_switch_pro2_%s' % s, 'Fire key repeats (profile 2)')))
    return out


def overview_tab(s, driver):
    out = ['        <HorizontalLayout childpadding="14">']
    out += button_column(s)
    out += ['          <VerticalLayout childpadding="12">',
            '            <VerticalLayout height="200" %s inset="20,14,20,14" childpadding="4">' % base.CARD]
    out += ['              ' + line for line in press_types(s, driver)]
    out += ['            </VerticalLayout>',
            '            <VerticalLayout %s inset="20,14,20,14" childpadding="6">' % base.CARD,
            '              %s' % groups.title('Profiles'),
            '              <Text text="Click a button on the left to give it another function. The mouse keeps two '
            'profiles; the tabs above switch between them and the mouse follows at once." height="60" '
            'textcolor="%s"/>' % DIM,
            '              <Control/>',
            '              <HorizontalLayout height="20"><Control/>'
            '<Button name="web_data_%s" text="Support website" width="160" align="right" '
            'userdata="https://www.example.com/" textcolor="%s" hottextcolor="%s"/></HorizontalLayout>'
            % (s, DIM, ACCENT),
            '            </VerticalLayout>',
            '          </VerticalLayout>',
            '        </HorizontalLayout>']
    return out


def dpi_card(s, driver):
    steps = ''.join('%d,' % v for v in base.DPI_STEPS)
    out = ['<VerticalLayout %s inset="20,14,20,14" childpadding="4">' % base.CARD,
           '<HorizontalLayout height="34">',
           '<Label text="DPI levels" font="1" textcolor="%s"/>' % TEXT,
           '<Label text="Levels in use" width="110" align="right" textpadding="0,0,10,0" textcolor="%s"/>' % DIM,
           '<Combo name="result_DPI_count_setting_%s" width="120" dropboxsize="120,200">' % s]
    out += ['<ListLabelElement text="%d"/>' % n for n in range(2, 8)]
    out += ['</Combo>', '</HorizontalLayout>']
    for n in range(1, 8):
        user = ' userdata="%s"' % steps if n == 1 else ''
        out += ['<HorizontalLayout height="36" childpadding="14">',
                '<Option name="result_DPI%d_check_%s" group="dpi_level_%s" text="Level %d" width="90" %s/>'
                % (n, s, s, n, base.RADIO),
                '<Slider name="result_DPI%d_slider_%s" min="0" max="%d" %s/>' % (n, s, len(base.DPI_STEPS) - 1,
                                                                                base.SLIDER),
                '<Edit name="result_DPI%d_edit_%s" width="72" height="28" padding="0,4,0,4" readonly="true" '
                'align="center" textcolor="%s" bkcolor="#FF10141A" bordercolor="#FF2A3443" bordersize="1"%s/>'
                % (n, s, TEXT, user),
                '<Button name="result_DPI%d_color_%s" width="28" height="28" padding="0,4,0,4" '
                'bordercolor="#FF3A4556" bordersize="2" bkcolor="#FFFF0000"/>' % (n, s),
                '</HorizontalLayout>']
    if not driver:
        out += ['<HorizontalLayout height="40" childpadding="10">',
                '<Label text="The mouse left its default level with its DPI button." textcolor="%s"/>' % DIM,
                '<Button name="write_cpi_data_%s" text="Back to default" width="150" enabled="false" %s/>'
                % (s, groups.BUTTON),
                '</HorizontalLayout>']
    out.append('</VerticalLayout>')
    return out


def fire_card(s):
    return ['<VerticalLayout height="120" %s inset="20,14,20,14" childpadding="4">' % base.CARD,
            groups.title('Fire button'),
            '<HorizontalLayout height="36" childpadding="10">'
            '<Label text="Shots" width="46" textcolor="%s"/><Edit name="result_fire_count_%s" width="64" '
            'numberonly="true" maxchar="3" %s/>'
            '<Label text="Interval" width="60" textcolor="%s"/><Edit name="result_fire_time_%s" width="64" '
            'numberonly="true" maxchar="3" %s/>'
            '<CheckBox name="result_fire_continue_%s" text="Continuous" width="120" %s/></HorizontalLayout>'
            % (DIM, s, groups.EDIT, DIM, s, groups.EDIT, s, groups.CHECK),
            '</VerticalLayout>']


def images_card(s):
    out = ['<VerticalLayout height="110" %s inset="20,14,20,14" childpadding="4">' % base.CARD,
           groups.title('Configuration'), '<HorizontalLayout height="36" childpadding="10">',
           '<Button name="save_data_%s" text="Export" width="84" %s/>' % (s, groups.BUTTON),
           '<Button name="import_data_%s" text="Import" width="84" %s/>' % (s, groups.BUTTON)]
    for p in range(1, 4):
        out.append('<Button name="reset_data_%s_%d" text="Reset %d" width="84" %s/>' % (s, p, p, groups.BUTTON))
    out += ['<Control/>', '</HorizontalLayout>', '</VerticalLayout>']
    return out


def advanced_tab(s, driver):
    out = ['<HorizontalLayout name="advanced_tab_%s" childpadding="14">' % s]
    out += dpi_card(s, driver)
    out += ['<VerticalLayout width="500" childpadding="12">']
    out += fire_card(s)
    out += ['<VerticalLayout %s inset="20,14,20,14" childpadding="2">' % base.CARD] + groups.pointer(s, STYLE)
    out += ['</VerticalLayout>'] + images_card(s) + ['</VerticalLayout>', '</HorizontalLayout>']
    return out


def led_tab(s, driver):
    radio = STYLE['radio']
    out = ['<HorizontalLayout name="led_group_tab_%s" childpadding="14">' % s,
           '<VerticalLayout %s inset="20,14,20,14" childpadding="6">' % base.CARD, groups.title('Lighting'),
           '<HorizontalLayout height="36" childpadding="12">',
           '<Option name="result_LED_status_on_%s" group="led_status_%s" text="Light on" width="150" %s/>'
           % (s, s, radio),
           '<Option name="result_LED_status_off_%s" group="led_status_%s" text="Light off" width="150" %s/>'
           % (s, s, radio),
           '</HorizontalLayout>']
    if not driver:
        out += ['<HorizontalLayout height="36" childpadding="12">',
                '<Option name="result_LED_light_all_%s" group="led_light_%s" text="Full brightness" width="150" %s/>'
                % (s, s, radio),
                '<Option name="result_LED_light_half_%s" group="led_light_%s" text="Half brightness" width="150" %s/>'
                % (s, s, radio),
                '</HorizontalLayout>']
    out += ['<Label text="Effect" height="26" textcolor="%s"/>' % DIM, '<HorizontalLayout height="36" childpadding="12">']
    for n, (mode, text) in enumerate(LED_MODES):
        if n == 4:
            out += ['</HorizontalLayout>', '<HorizontalLayout height="36" childpadding="12">']
        out.append('<Option name="result_LED_mode_%s_%s" group="led_mode_%s" text="%s" width="150" %s/>'
                   % (mode, s, s, text, radio))
    out.append('</HorizontalLayout>')
    if driver:
        out.append('<Text text="In driver mode the lighting goes to the mouse with Save to mouse." height="40" '
                   'textcolor="%s"/>' % DIM)
    else:
        out.append(groups.slider_row('result_mode_speed_%s' % s, 'Effect speed', 0, 10, STYLE))
        out += [groups.title('Special lights')] + [check('result_%s_On_Off_%s' % (key, s), text)
                                                    for key, text in SPECIAL]
    out += ['<Control/>', '</VerticalLayout>',
            '<VerticalLayout width="330" %s inset="20,14,20,14" childpadding="6">' % base.CARD,
            groups.title('Preview'),
            '<Text text="Point at the mouse to play its light." height="24" textcolor="%s"/>' % DIM,
            '<Container height="266">',
            '<GifAnim name="mouse_led_gif_%s" bkimage="Image\\p58k_led.gif" float="true" pos="38,0,252,260"/>' % s,
            '<Button name="mouse_led_gif_button_%s" float="true" pos="38,0,252,260"/>' % s,
            '</Container>']
    for bar, display, text in (('led_light', 'led_light_display', 'Brightness'),
                               ('led_Speed', 'led_Speed_dispaly', 'Speed')):
        out.append('<HorizontalLayout height="36" childpadding="10"><Label text="%s" width="80" textcolor="%s"/>'
                   '<Slider name="%s_%s" min="0" max="10" value="5" %s/>'
                   '<Label name="%s_%s" text="5" width="28" align="right" textcolor="%s"/></HorizontalLayout>'
                   % (text, DIM, bar, s, STYLE['slider'], display, s, TEXT))
    out += ['<Control/>', '</VerticalLayout>', '</HorizontalLayout>']
    return out


def layout(s):
    driver = s.endswith('_Driver')
    container = 'device_Mouse_58K_Driver_page' if driver else 'device_Mouse_58k_page'
    out = ['<?xml version="1.0" encoding="utf-8"?>', '<Window>',
           '  <VerticalLayout name="%s" inset="18,14,18,14" childpadding="12">' % container]
    out += section_bar(s, driver)
    out += ['      <TabLayout name="Setting_switch_%s" selectedid="0">' % s]
    out += overview_tab(s, driver)
    out.append('        <VerticalLayout %s inset="20,14,20,14"><MacroSetting%sPage_%s name="macro_page_%s"/>'
               '</VerticalLayout>' % (base.CARD, MACRO_PAGE[s], s, s))
    tabs = advanced_tab(s, driver) + led_tab(s, driver)
    if not driver:
        tabs.append('<VerticalLayout name="fire_tab_%s" %s><FireMacroSettingPage_%s/></VerticalLayout>'
                    % (s, base.CARD, s))
    out += ['        ' + line for line in tabs]
    out += ['      </TabLayout>', '  </VerticalLayout>', '</Window>', '']
    return '\n'.join(out)


if __name__ == '__main__':
    suffix, output = sys.argv[1], sys.argv[2]
    with open(output, 'w', encoding='utf-8') as f:
        f.write(layout(suffix))
