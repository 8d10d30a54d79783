// Every captioned button: red moves the game on, blue is the lesser choice, green brings a gain.

import { RAMP, button } from '../kit/index.mjs';

const { red, blue, green } = RAMP;

const BUTTONS = [
  ['btn_createrole*.png', 240, 76, '创建角色', blue, 'NSD'],
  ['btn_startgame*.png', 240, 76, '开始游戏', red, 'NSD'],
  ['btn_deleterole*.png', 160, 56, '删除角色', red],
  ['btn_sure*.png', 200, 72, '确定', red],
  ['btn_back*.png', 200, 72, '返回', blue],
  ['btn_guoqude*.png', 240, 72, '查看战斗', red],
  ['btn_xuexi*.png', 130, 54, '学习', green, 'NSD'],
  ['btn_shengji*.png', 130, 54, '升级', green, 'NSD'],
  ['btn_reset*.png', 180, 60, '重置技能', blue],
  ['btn_hong*.png', 140, 62, '', red],
  ['btn_lan*.png', 140, 62, '', blue],
  ['btn_equipqiang*.png', 170, 60, '强化', red, 'NSD'],
  ['btn_equiphe*.png', 170, 60, '合成', red, 'NSD'],
  ['btn_refresh*.png', 120, 54, '刷新', blue],
  ['btn_buy*.png', 130, 46, '购买', green],
  ['DailyTasks/lingqu*.png', 100, 52, '领取', green],
  ['DailyTasks/btn_fenxiang*.png', 100, 52, '分享', blue],
  ['mining/btnback*.png', 120, 60, '返回', blue],
  ['mining/btnduihuan*.png', 88, 48, '兑换', green],
  ['mining/btnguize*.png', 88, 48, '规则', blue],
  ['recharge/pay/btn_alipay*.png', 240, 72, '支付宝支付', red],
  ['recharge/pay/btn_yinlian*.png', 240, 72, '银联支付', red],
  ['recharge/pay/btn_shoujika*.png', 240, 72, '充值卡支付', red],
  ['recharge/pay/btn_pay*.png', 200, 72, '确认支付', red],
  ['msgbox_queding*.png', 140, 54, '确定', red],
  ['msgbox_quxiao*.png', 140, 54, '取消', blue],
  ['newplayer/btn_queding*.png', 150, 54, '确定', red],
];

export default BUTTONS.flatMap((row) => button(...row));
