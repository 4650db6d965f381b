"""The tabs of a 421x page below its main tab: advanced settings (fire keys, pointer, images and
the 4230's key switch modes), the LED group, and the sub-page holders of the LED strip and rapid
fire. The caller passes its visual style (card, radio and slider attributes) in `style`."""

TEXT = '#FFE6EAF0'
DIM = '#FF8D97A8'
CHECK = ("normalimage=\"file='Image\\led_check_off.png' dest='0,7,18,25'\" "
         "selectedimage=\"file='Image\\led_check_on.png' dest='0,7,18,25'\" textpadding=\"26,0,0,0\" "
         "align=\"left\" textcolor=\"%s\"" % TEXT)
BUTTON = ("textcolor=\"#FFC9D1DC\" hottextcolor=\"#FFFFFFFF\" pushedtextcolor=\"#FFFFFFFF\" "
          "normalimage=\"file='Image\\btn_secondary_normal.png' corner='9,9,9,9'\" "
          "hotimage=\"file='Image\\btn_secondary_hot.png' corner='9,9,9,9'\" "
          "pushedimage=\"file='Image\\btn_secondary_pushed.png' corner='9,9,9,9'\"")
EDIT = ('height="28" padding="0,4,0,4" align="center" textcolor="%s" bkcolor="#FF10141A" '
        'bordercolor="#FF2A3443" bordersize="1"' % TEXT)

# The LED mode options of each chip, in the order of their values; the 4230's carry the value in
# their user data.
LED_MODES = {
    '4217': [('DPI_color_breath', 'DPI breathing'), ('Colorful_light', 'Colourful'), ('rainbow', 'Rainbow'),
             ('flow_light', 'Flowing'), ('waltz', 'Waltz'), ('4_seasons', 'Four seasons'), ('off', 'Off')],
    '4219': [('off', 'Off'), ('Random', 'Random'), ('Breath_in_turn', 'Breath in turn'),
             ('Fixed_Color', 'Fixed colour'), ('Mixed_Color', 'Mixed colour'), ('DPI_Color', 'DPI colour')],
    '4230': [('0', 'Off'), ('1', 'Steady'), ('2', 'Breathing'), ('3', 'Neon'), ('4', 'Wave'), ('5', 'Reactive'),
             ('6', 'DPI colour')],
}
RESET_BUTTONS = {'4219': 'reset_data%d_4219'}
KEY_SWITCHES = [('back_key_switch_led', 'Back key LED'), ('middle_key_switch_mode', 'Middle key'),
                ('cpi_key_switch_mode', 'DPI key'), ('cpi+_key_switch_mode', 'DPI+ key'),
                ('cpi-_key_switch_mode', 'DPI- key'), ('back_key_switch_mode', 'Back key'),
                ('forward_key_switch_mode', 'Forward key'), ('gun_key_switch_mode', 'Fire key')]


def title(text):
    return '<Label text="%s" font="1" height="28" textcolor="%s"/>' % (text, TEXT)


def slider_row(name, text, low, high, style, extra=''):
    return ('<HorizontalLayout height="36" childpadding="12"><Label text="%s" width="150" textcolor="%s"/>'
            '<Slider name="%s" min="%d" max="%d" %s%s/></HorizontalLayout>' % (text, DIM, name, low, high,
                                                                              style['slider'], extra))


def fire_keys(s):
    out = [title('Fire keys')]
    for k in range(1, 4):
        out.append('<HorizontalLayout height="36" childpadding="10">'
                   '<Label text="Fire key %d" width="90" textcolor="%s"/>'
                   '<Label text="Shots" width="46" textcolor="%s"/><Edit name="result_fire_count%d_%s" width="56" %s/>'
                   '<Label text="Interval" width="60" textcolor="%s"/><Edit name="result_fire_time%d_%s" width="64" %s/>'
                   '<CheckBox name="result_fire_continue%d_%s" text="Continuous" width="120" %s/></HorizontalLayout>'
                   % (k, TEXT, DIM, k, s, EDIT, DIM, k, s, EDIT, k, s, CHECK))
    return out


def pointer(s, style):
    return [title('Windows pointer'),
            '<CheckBox name="result_mouse_system_iscontrol_%s" text="Enhance pointer precision" height="32" %s/>'
            % (s, CHECK),
            slider_row('mouse_system_speed_%s' % s, 'Pointer speed', 1, 11, style),
            slider_row('mouse_system_double_speed_%s' % s, 'Double-click speed', 1, 11, style),
            '<CheckBox name="result_mouse_system_isscreen_%s" text="Scroll one screen per notch" height="32" %s/>'
            % (s, CHECK),
            slider_row('mouse_system_screen_speed_%s' % s, 'Wheel lines', 1, 20, style),
            '<HorizontalLayout height="36"><Button name="result_default_mouse_system_%s" text="Windows defaults" '
            'width="160" %s/><Control/></HorizontalLayout>' % (s, BUTTON)]


def images(s):
    reset = RESET_BUTTONS.get(s, 'reset_data_%s_%%d' % s)
    out = [title('Configuration'), '<HorizontalLayout height="36" childpadding="10">',
           '<Button name="save_data_%s" text="Export" width="110" %s/>' % (s, BUTTON),
           '<Button name="import_data_%s" text="Import" width="110" %s/>' % (s, BUTTON)]
    for p in range(1, 4):
        out.append('<Button name="%s" text="Reset profile %d" width="130" %s/>' % (reset % p, p, BUTTON))
    out += ['<Control/>', '</HorizontalLayout>']
    return out


def key_switches(s):
    out = [title('Key switch modes'), '<HorizontalLayout height="34" childpadding="6">']
    for n, (name, text) in enumerate(KEY_SWITCHES):
        if n == 4:
            out += ['</HorizontalLayout>', '<HorizontalLayout height="34" childpadding="6">']
        out.append('<CheckBox name="result_%s_%s" text="%s" width="130" %s/>' % (name, s, text, CHECK))
    # The random delay ("random_time_check_", "random_time_edit_") is set on the chip's macro library page.
    out.append('</HorizontalLayout>')
    return out


def advanced_tab(s, style):
    left = fire_keys(s) + ['<Control height="10"/>'] + images(s)
    if s == '4230':
        left += ['<Control height="10"/>'] + key_switches(s)
    out = ['<HorizontalLayout name="advanced_tab_%s" childpadding="14">' % s,
           '<VerticalLayout %s inset="20,14,20,14" childpadding="4">' % style['card']] + left + ['</VerticalLayout>',
           '<VerticalLayout width="420" %s inset="20,14,20,14" childpadding="4">' % style['card']]
    out += pointer(s, style) + ['</VerticalLayout>', '</HorizontalLayout>']
    return out


def led_group_tab(s, style):
    out = ['<VerticalLayout name="led_group_tab_%s" %s inset="20,14,20,14" childpadding="6">' % (s, style['card']),
           title('Lighting'), '<HorizontalLayout height="36" childpadding="12">']
    for n, (mode, text) in enumerate(LED_MODES[s]):
        if n == 4:
            out += ['</HorizontalLayout>', '<HorizontalLayout height="36" childpadding="12">']
        user = ' userdata="%s"' % mode if s == '4230' else ''
        out.append('<Option name="result_LED_mode_%s_%s" group="led_mode_%s" text="%s" width="150"%s %s/>'
                   % (mode, s, s, text, user, style['radio']))
    out += ['</HorizontalLayout>', '<HorizontalLayout height="36" childpadding="12">',
            '<Option name="result_LED_light_all_%s" group="led_light_%s" text="Full brightness" width="150" %s/>'
            % (s, s, style['radio']),
            '<Option name="result_LED_light_half_%s" group="led_light_%s" text="Half brightness" width="150" %s/>'
            % (s, s, style['radio']),
            '</HorizontalLayout>',
            slider_row('result_mode_speed_%s' % s, 'Effect speed', 0, 10, style,
                       ' userdata="RGB"' if s == '4230' else ''),
            '<Control/>', '</VerticalLayout>']
    return out


def tabs(s, style):
    """Tabs 2 onwards of "Setting_switch_<s>": advanced, (4217: LED strip,) LED group, rapid fire."""
    out = advanced_tab(s, style)
    if s == '4217':
        out.append('<VerticalLayout name="led_strip_tab_%s" %s><UartLedSettingPage_4217/></VerticalLayout>'
                   % (s, style['card']))
    out += led_group_tab(s, style)
    out.append('<VerticalLayout name="fire_tab_%s" %s><FireMacroSettingPage_%s/></VerticalLayout>'
               % (s, style['card'], s))
    return ['        ' + line for line in out]
